#pragma once

#include "window/KeyboardGridModel.h"

#include <QVariant>

// A value of the on-screen keyboard's cell by where it is shown: line 0 is
// the number row; an invalid value where there is no such cell.
inline QVariant gridCell(const KeyboardGridModel& model, int line, int column, KeyboardGridModel::Role role)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto index = model.index(row);
        if (model.data(index, KeyboardGridModel::LineRole).toInt() == line
            && model.data(index, KeyboardGridModel::ColumnRole).toInt() == column)
            return model.data(index, role);
    }
    return {};
}
