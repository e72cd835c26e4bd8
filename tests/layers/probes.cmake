# The build refuses a header from a layer a library does not link: each case compiles one file
# that includes HEADER with the include set of TARGET (an object library linking only it).
# target | header | refused or allowed
set(CHIMERA_INCLUDE_PROBES
  "chimera_core|engine/ui/Image.h|refused"
  "chimera_ui|engine/audio/AudioClip.h|refused"
  "chimera_backend|engine/backend/sdl/SdlOptions.h|refused"
  "chimera_services|engine/services/doubles/TestToast.h|refused"
  "chimera_services|engine/ui/Image.h|refused"
  "chimera_desktop|engine/services/doubles/TestToast.h|refused"
  "chimera_engine|game/base/GameOptions.h|refused"
  "chimera_game_content|game/data/DataUser.h|refused"
  "chimera_game_battle|game/reminders/NotificationManager.h|refused"
  "chimera_game_shell|game/scenes/GameScenes.h|refused"
  "chimera_game_scenes|game/automation/GameAutomation.h|refused"
  "chimera_game_scenes|engine/services/doubles/TestToast.h|refused"
  "chimera_desktop|engine/ui/Image.h|allowed"
  "chimera_game_shell|game/data/DataUser.h|allowed"
  "chimera_test_doubles|engine/services/doubles/TestToast.h|allowed")

set(i 0)
foreach(probe ${CHIMERA_INCLUDE_PROBES})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 expect)
  set(name include_probe_${i}_${layer}_${expect})
  set(src ${CMAKE_CURRENT_BINARY_DIR}/include_probes/${name}.cpp)
  file(WRITE ${src}.new "#include \"${header}\"\n")
  file(COPY_FILE ${src}.new ${src} ONLY_IF_DIFFERENT)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${src})
  target_link_libraries(${name} PRIVATE ${layer})
  add_test(NAME layers.${name}
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DPROBE=${name} -DHEADER=${header} -DEXPECT=${expect}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/include_probe.cmake)
  # One build of the tree at a time.
  set_tests_properties(layers.${name} PROPERTIES RESOURCE_LOCK chimera_build_tree)
  math(EXPR i "${i} + 1")
endforeach()
