#pragma once

class QQmlEngine;

// What every engine that shows TAVRO's QML needs: the import path of the
// module in the resources and the image providers of its icons and shadows.
namespace WindowResources {

void install(QQmlEngine& engine);

} // namespace WindowResources
