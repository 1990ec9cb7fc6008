#include "content/Catalogue.h"

namespace content {

void RegisterCatalogue() {
    // The street, its entities and the screens register their builders here as they are authored.
}

}  // namespace content
