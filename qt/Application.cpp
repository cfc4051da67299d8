#include "Application.h"

#include "Fonts.h"

#include <clocale>
#include <langinfo.h>
#include <string_view>

namespace lindora::qt {

namespace {

// The X library encodes the old-style window title from the locale's character
// set; in the C locale it would take the UTF-8 bytes of "Návod" for Latin-1.
void handleTextAsUtf8()
{
    if (std::string_view(nl_langinfo(CODESET)) == "UTF-8")
        return;
    for (const char* locale : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_CTYPE, locale))
            return;
    }
}

} // namespace

void setUpApplication()
{
    handleTextAsUtf8();
    registerBundledFonts();
}

} // namespace lindora::qt
