/*
 * Builds the table of item uses: each entry names an item slot, the tag it holds (or anyItem, for
 * any tag), what the slot ends with (gone, or a new tag), the element where that happens, and a
 * note. Besides the planned steps, such as the rock tipping the bowl or the four bottle rules, the
 * table lists design quirks where any item is hidden or retagged all the same.
 */
#include "IntendedUses.h"

#include "FormNames.h"

namespace lindora::soak {

using namespace forms;

// The items' uses, and the quirks of the game's design by which an item
// leaves a slot all the same.
const std::vector<IntendedUse>& intendedUses()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe.
    static const std::vector<IntendedUse> uses{
        {1, "kamen", gone, Form8::Image4, "the rock tips the bowl"},
        {1, anyItem, gone, Form8::Image4, "design: any drop on the bowl hides slot 1"},
        {2, "mince", gone, Form8::Image1, "the coin buys the recipe and the bottle"},
        {2, anyItem, "mince", Form8::Image5,
         "design: every drop on the bowl spills the coin again, and taking it fills slot 2 "
         "whatever it holds (the brook's first rule retags it all the same)"},
        {2, anyItem, "lahev", Form8::Timer3, "design: the sale fills slot 2 whatever it holds"},
        {1, "recept", gone, Form10::Timer3, "the first bottle is done"},
        {2, "lahev", "ll", Form9::Image2, "rule 1: the leaf into the bottle"},
        {2, anyItem, "ll", Form9::Image2, "design: rule 1 retags whatever slot 2 holds"},
        {3, "list", gone, Form9::Image2, "rule 1"},
        {2, "ll", "lll", Form9::Image2, "rule 2: the branch into the bottle with leaf"},
        {4, "vetev", gone, Form9::Image2, "rule 2"},
        {2, "lll", gone, Form10::Timer3, "the first bottle is done"},
        {1, "kytka", "sliz", Form12::Image2, "the radiator thaws the flower"},
        {1, "sliz", gone, Form12::Image4, "the slime into the television's tank"},
        {1, "guma", gone, Form9::Image2, "rule 3: the rubber leaf onto the forked stick"},
        {2, "y", "prak", Form9::Image2, "rule 3"},
        {2, anyItem, "prak", Form9::Image2, "design: rule 3 retags whatever slot 2 holds"},
        {3, "butr", gone, Form9::Image2, "rule 4: the lump into the slingshot"},
        {2, "prak", "pkp", Form9::Image2, "rule 4"},
        {2, "pkp", gone, Form17::Image4, "the loaded slingshot at the kangaroo"},
    };
    // Callers get a reference to the one table that lives until the program ends, so no call
    // builds a new vector.
    return uses;
}

} // namespace lindora::soak
