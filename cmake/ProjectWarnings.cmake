# A warning in the project's own sources fails the build; JUCE's module sources, which compile
# into the same targets, keep theirs as warnings. The flag goes on each own source file of
# every target the project's own folders define, so a target or file added later is covered too.
option (QUINDRA_WARNINGS_AS_ERRORS "Fail the build on a compiler warning in the project's own sources" ON)

set (quindra_own_source_folders src plugin tests bench fuzz)

function (quindra_is_own_source path result)
    set (own FALSE)

    if (path MATCHES "\\.(c|cc|cpp|cxx|mm)$")
        foreach (folder IN LISTS quindra_own_source_folders)
            string (FIND "${path}" "${PROJECT_SOURCE_DIR}/${folder}/" at)

            if (at EQUAL 0)
                set (own TRUE)
            endif()
        endforeach()
    endif()

    set (${result} ${own} PARENT_SCOPE)
endfunction()

# Call once, after every folder with targets has been added.
function (quindra_fail_on_own_warnings)
    if (NOT QUINDRA_WARNINGS_AS_ERRORS)
        return()
    endif()

    if (MSVC)
        set (flag /WX)
    else()
        set (flag -Werror)
    endif()

    get_property (folders DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY SUBDIRECTORIES)

    foreach (folder IN LISTS folders)
        string (FIND "${folder}" "${PROJECT_SOURCE_DIR}/" at)

        if (NOT at EQUAL 0)
            continue()   # JUCE's own tree
        endif()

        get_property (targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)

        foreach (target IN LISTS targets)
            get_target_property (sources ${target} SOURCES)
            get_target_property (target_dir ${target} SOURCE_DIR)

            foreach (source IN LISTS sources)
                get_filename_component (path "${source}" ABSOLUTE BASE_DIR "${target_dir}")
                quindra_is_own_source ("${path}" own)

                if (NOT own)
                    continue()
                endif()

                # A source shared by two targets of one folder (the tests' main) gets it once.
                get_property (options SOURCE "${path}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)

                if (NOT flag IN_LIST options)
                    set_property (SOURCE "${path}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${flag})
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
