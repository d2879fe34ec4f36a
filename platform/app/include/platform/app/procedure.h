#pragma once
// The boundary of a procedure: no exception leaves one. An exception thrown by its body
// (a run-time error of the language, the standard library, Qt) is shown in a box with its
// description and the procedure returns its failure value instead.

#include "platform/app/interaction.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace platform::app {

// The body's result type is the procedure's: Procedure("", [&]() -> std::string { ... }).
template <typename Body, typename Result = std::invoke_result_t<Body>>
  requires(!std::is_void_v<Result>)
Result Procedure(std::type_identity_t<Result> failure, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& erreur) {
    MsgBox(erreur.what());
    return failure;
  }
}

// For a procedure without a result.
template <typename Body>
  requires std::is_void_v<std::invoke_result_t<Body>>
void Procedure(Body&& body) {
  try {
    std::forward<Body>(body)();
  } catch (const std::exception& erreur) {
    MsgBox(erreur.what());
  }
}

}  // namespace platform::app
