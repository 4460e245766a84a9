#include "preview/listening_socket.h"

#include <sys/socket.h>

namespace zentaro::preview {

void SetListeningSocketOptions(socket_t socket) {
    // SO_REUSEADDR, not SO_REUSEPORT: the latter would let two servers
    // listen on one port, each getting some of the requests.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace zentaro::preview
