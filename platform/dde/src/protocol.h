#pragma once
// A DDE conversation over a local link: the client opens the link with OPEN <topic>, sends
// EXECUTE <command>, and closes the connection; each request is answered ACK or NAK.

#include <optional>
#include <string>

namespace platform::dde {

inline const std::string kOpen = "OPEN";
inline const std::string kExecute = "EXECUTE";
inline const std::string kAck = "ACK";
inline const std::string kNak = "NAK";

// The link name of an application and topic, compared without regard to case: "dde-"
// then the upper-cased "<application>|<topic>", every character but letters, digits, "_"
// and "-" written %XX, so that no name can reach outside the link folder. Nothing when
// the application or the topic is empty, or when the application holds "|" (a client
// splits "<application>|<topic>" at its first "|", so it could never be reached).
std::optional<std::string> LinkName(const std::string& application, const std::string& topic);

}  // namespace platform::dde
