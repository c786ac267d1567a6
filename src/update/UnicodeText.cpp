#include "update/UnicodeText.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace {

QString decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

namespace UnicodeText {

std::string trimmed(std::string_view text)
{
    return decoded(text).trimmed().toStdString();
}

int compareNormalized(std::string_view left, std::string_view right)
{
    // UCS-4 compares by code point; UTF-16 would not above the BMP.
    const auto leftPoints = decoded(left).normalized(QString::NormalizationForm_C).toUcs4();
    const auto rightPoints = decoded(right).normalized(QString::NormalizationForm_C).toUcs4();
    const auto order = std::lexicographical_compare_three_way(leftPoints.begin(), leftPoints.end(),
                                                              rightPoints.begin(), rightPoints.end());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace UnicodeText
