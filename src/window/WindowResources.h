#pragma once

#include <thread>

class QQmlEngine;

// What every engine that shows TAVRO's QML needs: the import path of the
// module in the resources and the image providers of its icons and shadows.
namespace WindowResources {

void install(QQmlEngine& engine);
// Reads the font configuration and the installed fonts, which the first
// text of a window otherwise waits for, on the returned thread.
std::jthread loadFonts();

} // namespace WindowResources
