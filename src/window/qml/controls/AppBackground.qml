import QtQuick

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: AppTheme.backgroundTop }
        GradientStop { position: 1; color: AppTheme.backgroundBottom }
    }
}
