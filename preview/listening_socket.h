// The options of the server's listening socket, which differ between
// systems: listening_socket_posix.cpp, listening_socket_windows.cpp.
#pragma once

#include <httplib.h>

namespace zentaro::preview {

// An address given back a moment ago can be taken again at once, but a
// port another program listens on cannot be shared.
void SetListeningSocketOptions(socket_t socket);

}  // namespace zentaro::preview
