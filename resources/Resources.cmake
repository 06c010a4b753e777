# Embedded resources: the three Inter faces and their licence, and the logo.
# The faces come from Debian's fonts-inter package by default; point these
# cache paths at other files of the same faces on systems without it.
set (QUINDRA_FONT_REGULAR "/usr/share/fonts/opentype/inter/Inter-Regular.otf" CACHE FILEPATH "Inter Regular font file")
set (QUINDRA_FONT_MEDIUM "/usr/share/fonts/opentype/inter/Inter-Medium.otf" CACHE FILEPATH "Inter Medium font file")
set (QUINDRA_FONT_SEMIBOLD "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf" CACHE FILEPATH "Inter SemiBold font file")

foreach (font_file IN ITEMS "${QUINDRA_FONT_REGULAR}" "${QUINDRA_FONT_MEDIUM}" "${QUINDRA_FONT_SEMIBOLD}")
    if (NOT EXISTS "${font_file}")
        message (FATAL_ERROR "Font file not found: ${font_file} (install fonts-inter or set QUINDRA_FONT_*)")
    endif()
endforeach()

# The resource names are derived from the file names, so the faces are staged
# under the names the code looks them up by (InterRegular_ttf and so on),
# whatever outline format the files hold.
set (quindra_staged "${CMAKE_CURRENT_BINARY_DIR}/staged-resources")
configure_file ("${QUINDRA_FONT_REGULAR}" "${quindra_staged}/Inter-Regular.ttf" COPYONLY)
configure_file ("${QUINDRA_FONT_MEDIUM}" "${quindra_staged}/Inter-Medium.ttf" COPYONLY)
configure_file ("${QUINDRA_FONT_SEMIBOLD}" "${quindra_staged}/Inter-SemiBold.ttf" COPYONLY)
configure_file ("${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE.txt" "${quindra_staged}/LICENSE.txt" COPYONLY)

juce_add_binary_data (QuindraResources
    HEADER_NAME QuindraBinaryData.h
    NAMESPACE BinaryData
    SOURCES
        "${quindra_staged}/Inter-Regular.ttf"
        "${quindra_staged}/Inter-Medium.ttf"
        "${quindra_staged}/Inter-SemiBold.ttf"
        "${quindra_staged}/LICENSE.txt"
        "${PROJECT_SOURCE_DIR}/resources/logo/QuindraLogo.png")
