#pragma once
// Texts cross the interface as UTF-8 std::string.

#include <QString>

#include <string>

namespace platform::ui::detail {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace platform::ui::detail
