/*
 * Wraps a Qt date edit as a control whose value is a date serial held in a double. Changes of the
 * widget's date reach OnChange through one connection, and setting_ is raised while Value writes
 * the date, so code assigning a value gets no OnChange.
 */
#include "platform/ui/date_picker.h"

#include "text.h"
#include "widget_handle.h"
#include "platform/vb/dates.h"

#include <QDateEdit>

#include <cmath>

namespace platform::ui {
namespace {

QDateEdit& EditOf(const DatePicker& picker) { return detail::WidgetOf<QDateEdit>(picker); }

}  // namespace

DatePicker::DatePicker(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QDateEdit)) {
  EditOf(*this).setCalendarPopup(true);
  EditOf(*this).setDisplayFormat("dd/MM/yyyy");
  EditOf(*this).setDate(QDate::currentDate());
  QObject::connect(&EditOf(*this), &QDateEdit::dateChanged, &Handle().context, [this] {
    if (!setting_ && OnChange) OnChange();
  });
}

double DatePicker::Value() const {
  const QDate date = EditOf(*this).date();
  return vb::DateSerial(date.year(), date.month(), date.day());
}

void DatePicker::Value(double date) {
  // The fraction is dropped before the date is taken apart: 45000.75 is stored as the day 45000,
  // and reading Value back gives no fraction.
  const double day = std::floor(date);
  setting_ = true;
  EditOf(*this).setDate(QDate(vb::Year(day), vb::Month(day), vb::Day(day)));
  setting_ = false;
}

std::string DatePicker::CustomFormat() const { return detail::FromQt(EditOf(*this).displayFormat()); }
void DatePicker::CustomFormat(const std::string& format) { EditOf(*this).setDisplayFormat(detail::ToQt(format)); }

}  // namespace platform::ui
