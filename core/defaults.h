#pragma once
// Configuration defaults (ModDataDefine): the configuration the program starts with and that
// new data start from.

namespace ModDataDefine {

// Resets the whole configuration to its defaults and loads the model template.
void InitAllData();
// The default embedded production and dealer record (today's date).
void InitEmbeddedInfo();

}  // namespace ModDataDefine
