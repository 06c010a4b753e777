# JUCE builds its helper tool juceaide at configure time in a nested build under
# <build>/JUCE/tools, and CMake refuses to reconfigure that build from a tree at another
# path. The tree moves whenever QUINDRA_JUCE_DIR or QUINDRA_CACHE changes, or a patch in
# patches/juce/ changes the fetched tree's name; then the nested build starts afresh, and the
# objects compiled from the old tree's modules go with it. Every build folder is configured
# through here, by the scripts and by hand alike.
function (quindra_forget_other_juce_tree juce_dir)
    set (tools_cache "${CMAKE_BINARY_DIR}/JUCE/tools/CMakeCache.txt")

    if (NOT EXISTS "${tools_cache}")
        return()
    endif()

    file (STRINGS "${tools_cache}" recorded REGEX "^CMAKE_HOME_DIRECTORY:INTERNAL=")
    string (REGEX REPLACE "^CMAKE_HOME_DIRECTORY:INTERNAL=" "" old_dir "${recorded}")
    get_filename_component (old_real "${old_dir}" REALPATH)
    get_filename_component (new_real "${juce_dir}" REALPATH)

    if (old_real STREQUAL new_real)
        return()
    endif()

    message (STATUS "The JUCE tree moved from ${old_dir}: building juceaide afresh")
    file (REMOVE_RECURSE "${CMAKE_BINARY_DIR}/JUCE")

    # A target's objects from sources outside the project sit in its .dir folder under the
    # source's absolute path.
    file (GLOB target_dirs LIST_DIRECTORIES true "${CMAKE_BINARY_DIR}/CMakeFiles/*.dir" "${CMAKE_BINARY_DIR}/*/CMakeFiles/*.dir")

    foreach (target_dir IN LISTS target_dirs)
        foreach (old_path IN ITEMS "${old_dir}" "${old_real}")
            if (IS_DIRECTORY "${target_dir}${old_path}")
                file (REMOVE_RECURSE "${target_dir}${old_path}")
            endif()
        endforeach()
    endforeach()
endfunction()
