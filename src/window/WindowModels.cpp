#include "window/WindowModels.h"

#include "controller/KeyHighlights.h"
#include "controller/PerformanceController.h"
#include "window/OpenPopups.h"

WindowModels::WindowModels(PerformanceController& controller, PreferenceStore& preferences)
    : controller_(controller)
    , tour_(preferences)
{
    controller.keyInputs()->setKeyboardTakenWatch(&OpenPopups::watch);
    const PerformanceSettings* settings = controller.settings();
    keyboard_.setState(settings->state());
    keyboard_.setKeyboardMap(controller.keyboardMap());
    QObject::connect(settings, &PerformanceSettings::stateChanged, &keyboard_,
                     [this, settings] { keyboard_.setState(settings->state()); });
    KeyHighlights* highlights = controller.keyHighlights();
    const auto showLights = [this, highlights] {
        keyboard_.setLights(highlights->activeKeySet(), highlights->highlightedKeySet());
    };
    QObject::connect(highlights, &KeyHighlights::activeKeysChanged, &keyboard_, showLights);
    QObject::connect(highlights, &KeyHighlights::highlightedKeysChanged, &keyboard_, showLights);
    showLights();
}

QVariantMap WindowModels::windowProperties()
{
    return {
        {QStringLiteral("controller"), QVariant::fromValue(&controller_)},
        {QStringLiteral("tour"), QVariant::fromValue(&tour_)},
        {QStringLiteral("keyboardModel"), QVariant::fromValue(&keyboard_)},
        {QStringLiteral("requests"), QVariant::fromValue(&requests_)},
    };
}
