#include "preview/listening_socket.h"

namespace zentaro::preview {

void SetListeningSocketOptions(socket_t socket) {
    // Windows' SO_REUSEADDR would let another program take the port over.
    const BOOL yes = TRUE;
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
}

}  // namespace zentaro::preview
