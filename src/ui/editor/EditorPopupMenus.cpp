#include "ui/editor/PluginEditor.h"

#include "ui/editor/NativeWindowPosition.h"

// The editor's small menus (Support, Restore) and the watcher that closes them when the
// window moves, hides or changes its native window. A menu is told apart from an outdated
// one by popupMenuToken: every show and every cancel increments it, so a completion that
// carries another value belongs to a menu that was already closed. Message thread only.

namespace
{
    constexpr int watchIntervalMs = 16;
}

//==============================================================================
void QuindraAudioProcessorEditor::showEditorPopupMenu (juce::PopupMenu menu, juce::Component* target,
                                                       std::function<void (int)> onResult)
{
    const auto token = ++popupMenuToken;
    popupMenuOpen = true;
    popupMovementWatcher.startWatching();

    juce::Component::SafePointer<QuindraAudioProcessorEditor> safeEditor (this);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (target),
                        [safeEditor, token, onResult = std::move (onResult)] (int result)
                        {
                            auto* editor = safeEditor.getComponent();

                            // A menu that outlives its window reports to nobody.
                            if (editor == nullptr)
                                return;

                            if (token == editor->popupMenuToken)
                            {
                                editor->popupMenuOpen = false;
                                editor->popupMovementWatcher.stopTimer();
                            }

                            // An outdated menu was closed by a cancel and reports 0.
                            if (onResult)
                                onResult (result);
                        });
}

void QuindraAudioProcessorEditor::cancelEditorPopupMenu()
{
    popupMenuOpen = false;
    ++popupMenuToken;
    popupMovementWatcher.stopTimer();
    juce::PopupMenu::dismissAllActiveMenus();
}

//==============================================================================
QuindraAudioProcessorEditor::EditorPopupMovementWatcher::EditorPopupMovementWatcher (QuindraAudioProcessorEditor& owner)
    : juce::ComponentMovementWatcher (&owner), editor (&owner)
{
}

QuindraAudioProcessorEditor::EditorPopupMovementWatcher::~EditorPopupMovementWatcher()
{
    stopTimer();
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::startWatching()
{
    lastScreenPosition = editor->getScreenPosition();
    lastWindowPosition = getWindowPosition();
    startTimer (watchIntervalMs);
}

std::optional<juce::Point<int>> QuindraAudioProcessorEditor::EditorPopupMovementWatcher::getWindowPosition() const
{
    auto* peer = editor->getPeer();
    return peer != nullptr ? queryNativeWindowPosition (*peer) : std::nullopt;
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::checkPosition()
{
    if (! isTimerRunning())
        return;

    // The start positions are kept while watching, so a move that returns to where it began
    // still closes the menu. JUCE's position of the editor follows moves inside the window and
    // of a window of its own; the native window's position also follows a host's window that
    // the editor is embedded in, whose moves JUCE may not hear of.
    if (editor->getScreenPosition() != lastScreenPosition || getWindowPosition() != lastWindowPosition)
        editor->cancelEditorPopupMenu();
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::timerCallback()
{
    checkPosition();
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::componentMovedOrResized (bool wasMoved, bool)
{
    if (wasMoved)
        checkPosition();
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::componentPeerChanged()
{
    if (isTimerRunning())
        editor->cancelEditorPopupMenu();
}

void QuindraAudioProcessorEditor::EditorPopupMovementWatcher::componentVisibilityChanged()
{
    if (isTimerRunning() && ! editor->isShowing())
        editor->cancelEditorPopupMenu();
}
