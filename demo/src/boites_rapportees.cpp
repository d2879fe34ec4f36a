/*
 * Message, input and file boxes return at once with a declining or empty answer, after adding one
 * line to a list that Relever() drains; the requests answered in the header leave no line.
 */
#include "boites_rapportees.h"

#include <utility>

namespace demo {

using platform::app::Answer;
using platform::app::Buttons;

Answer Boites_Rapportees::MessageBox(const std::string& text, Buttons buttons, platform::app::Icon,
                                     const std::string& title) {
  boites_.push_back(title + " : " + text);
  // The answer is a button the box offers: YesNoCancel gives No, RetryCancel gives Cancel, so a
  // caller looping on Retry stops.
  switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::No;
    case Buttons::OKCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    case Buttons::OK: break;
  }
  return Answer::OK;
}

// The default text is ignored: the caller gets "" even when one was offered.
std::string Boites_Rapportees::InputBox(const std::string& prompt, const std::string& title, const std::string&) {
  boites_.push_back(title + " : " + prompt);
  return "";
}

std::string Boites_Rapportees::OpenFileName(const platform::app::FileRequest&) {
  boites_.push_back("boîte d'ouverture de fichier");
  return "";
}

std::string Boites_Rapportees::SaveFileName(const platform::app::FileRequest&) {
  boites_.push_back("boîte d'enregistrement de fichier");
  return "";
}

// The exchange leaves a definitely empty list, which a plain move would not promise.
std::vector<std::string> Boites_Rapportees::Relever() { return std::exchange(boites_, {}); }

// Relies on boites_ being declared before precedente_: members initialise in that order, and the
// install needs the recorder built.
Boites_Installees::Boites_Installees()
    : boites_(std::make_shared<Boites_Rapportees>()), precedente_(platform::app::InstallInteraction(boites_)) {}

// Nested objects must end in reverse order, or an inner one reinstalls the recorder of an outer
// one already gone.
Boites_Installees::~Boites_Installees() { platform::app::InstallInteraction(precedente_); }

}  // namespace demo
