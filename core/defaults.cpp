#include "core/defaults.h"

// Placeholder until the defaults module is built: start-up can already call it.
namespace ModDataDefine {
void InitAllData() {}
void InitEmbeddedInfo() {}
}  // namespace ModDataDefine
