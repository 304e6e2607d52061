#pragma once
// The automatic search of serial settings: a radio that does not answer the handshake or the
// identification of a read or write is looked for on every port and setting.
namespace ModTestComm {

// Starts the search for the running exchange. Until the search is built, the exchange fails.
void StartSearchComm();

}  // namespace ModTestComm
