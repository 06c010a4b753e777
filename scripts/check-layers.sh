#!/usr/bin/env bash
# Fails when a source file includes a layer above its own. The layers, lowest first:
#   dsp <- state <- presets <- processor <- ui/style <- ui/editor
# dsp also keeps to JUCE's audio-basics and core modules. The one arrow upwards is
# the processor file that creates the editor.
# Usage: scripts/check-layers.sh [src-dir]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

allowed_for() {
    case "$1" in
        dsp)       echo "dsp" ;;
        state)     echo "dsp state" ;;
        presets)   echo "dsp state presets" ;;
        processor) echo "dsp state presets processor" ;;
        ui/style)  echo "ui/style" ;;
        ui/editor) echo "dsp state presets processor ui/style ui/editor" ;;
    esac
}

# processor/ProcessorEditor.cpp defines createEditor, so it alone may name the editor.
upward_exceptions="processor/ProcessorEditor.cpp:ui/editor/PluginEditor.h"

failures=0
for layer in dsp state presets processor ui/style ui/editor; do
    [ -d "$layer" ] || continue
    allowed=$(allowed_for "$layer")
    while IFS= read -r file; do
        while IFS= read -r inc; do
            target_layer=""
            for l in ui/editor ui/style dsp state presets processor; do
                case "$inc" in "$l"/*) target_layer=$l; break ;; esac
            done
            if [ -z "$target_layer" ]; then
                # a bare include stays inside the file's own folder
                [ -f "$(dirname "$file")/$inc" ] && continue
                echo "$file: include \"$inc\" names no layer"; failures=$((failures + 1)); continue
            fi
            ok=0
            for a in $allowed; do [ "$a" = "$target_layer" ] && ok=1; done
            case " $upward_exceptions " in *" $file:$inc "*) ok=1 ;; esac
            if [ $ok = 0 ]; then
                echo "$file: $layer must not include $inc"; failures=$((failures + 1))
            fi
        done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
        if [ "$layer" = dsp ]; then
            while IFS= read -r mod; do
                case "$mod" in juce_audio_basics|juce_core) ;;
                    *) echo "$file: dsp must not use the JUCE module $mod"; failures=$((failures + 1)) ;;
                esac
            done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+<(juce_[a-z_]+)\/.*/\1/p' "$file")
        fi
    done < <(find "$layer" -name '*.h' -o -name '*.cpp' | sort)
done

if [ $failures -gt 0 ]; then
    echo "$failures include(s) against the layer order"
    exit 1
fi
echo "layers hold"
