/*
 * Checks with a table of inputs and results how TrimAfterMarker removes blanks after a '>'.
 */
#include "game/screens/creation/information/PopupInformation.h"

#include <gtest/gtest.h>

namespace {

// Only a marker followed by two blanks matches, and exactly those two go. ">  >  " therefore
// becomes ">>", while ">> " has a single blank and stays as it is.
TEST(PopupInformationText, MarkerKeepsNoBlanksAndTheRestIsNotScannedAgain) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {
             Case{">  Bite", ">Bite"},
             Case{">   Bite", "> Bite"},    // three blanks keep one
             Case{">    Bite", ">  Bite"},  // four keep two: not scanned again
             Case{"a>  b>  c", "a>b>c"},
             Case{">> ", ">> "},
             Case{">  >  ", ">>"},
             Case{"no marker here", "no marker here"},
             Case{"> one blank", "> one blank"},
             Case{"", ""},
             Case{"end>  ", "end>"},
         }) {
        EXPECT_EQ(PopupInformation::TrimAfterMarker(c.in), c.out) << '"' << c.in << '"';
    }
}

}  // namespace
