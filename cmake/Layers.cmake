# One library per layer. A layer's headers are reached only through an include folder of its
# own in the build tree (links to the layer's headers, under their usual paths), and a library
# sees the folders of the layers it links and no others: a header of an unlisted layer is not
# found, so a wrong include fails to compile.
#
# chimera_layer(<target> FOLDERS <dir>... [FLAT <dir>...] [EXCLUDE <dir>...] [DEPS <target>...])
#   FOLDERS  taken recursively (files moved into new subfolders need no edit here)
#   FLAT     only the files directly in the folder
#   EXCLUDE  subfolders of a FOLDERS entry that belong to other layers
#   DEPS     the layers below, linked publicly
# Every glob is re-checked on build, so an added, moved or removed file needs no edit either.
function(chimera_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS;FLAT;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  set(headers "")
  foreach(dir ${L_FOLDERS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB_RECURSE h CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.inl)
    list(APPEND sources ${s})
    list(APPEND headers ${h})
  endforeach()
  foreach(dir ${L_FLAT})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB h CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.inl)
    list(APPEND sources ${s})
    list(APPEND headers ${h})
  endforeach()
  foreach(dir ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()

  # Made afresh on every configure, so a header that moved leaves no stale link behind.
  set(inc ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${inc})
  foreach(h ${headers})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
    get_filename_component(parent ${inc}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${h} ${inc}/${rel} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${inc})

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${inc})
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${inc})
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
endfunction()
