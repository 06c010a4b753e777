# A program that hosts the built bundle from disk through JUCE's VST3 hosting: a JUCE build of
# its own (the plug-in's shared code is built without hosting), which waits for the bundle.
function (quindra_add_vst3_host_app target)
    juce_add_console_app (${target} PRODUCT_NAME "${target}")
    target_compile_definitions (${target} PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        QUINDRA_VST3_BUNDLE="$<GENEX_EVAL:$<TARGET_PROPERTY:Quindra_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")
    target_link_libraries (${target} PRIVATE
        juce::juce_audio_processors
        juce::juce_gui_basics
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)
    add_dependencies (${target} Quindra_VST3)
endfunction()
