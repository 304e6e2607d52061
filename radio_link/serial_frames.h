#pragma once
// The frames exchanged with the radio over its echoing cable, the block checksum, the tests that
// accept a reply and the decoding of the radio's identification. Every reply test skips the
// EchoLength bytes of the cable's echo and checks the reply's length before it reads a byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "platform/serial_link.h"
#include "radio_link/image_map.h"

namespace ModCommFun {

using Bytes = std::vector<std::uint8_t>;

// The number of bytes of the frame sent last, which the cable echoes before every reply.
using ModMain::EchoLength;
// Data bytes per read and write frame: 16.
using ModMain::ReadBlockLen;
using ModMain::WriteBlockLen;

// The radio-image address of the block being requested or written.
extern Long CurrentAddress;

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kRepeat = 0x0A;  // the radio asks for the block again
constexpr std::uint8_t kModelCommand = 0x02;
constexpr std::uint8_t kReadCommand = 0x52;  // 'R'
constexpr std::uint8_t kDataFrame = 0x57;    // 'W': write frame and read reply
constexpr std::uint8_t kModelReply = 0x49;   // 'I'
constexpr int kLinkReplyLength = 3;          // "VZ" 06
constexpr int kModelReplyLength = 16;
constexpr int kAckReplyLength = 1;           // 06, or 0A after a write frame
constexpr Long kLastBlockAddress = ImageMap::kLastBlock;  // highest block a frame is built for

// What this program is made for; the identification is compared with them.
inline const std::string kProgramModelId = "VZ714KR";
inline const std::string kProgramVersionId = "V101";

// A frame to send and the length of the reply expected after its echo. The receive threshold
// is the echo plus that reply.
struct Frame {
  Bytes bytes;
  int replyLength = 0;
  int Threshold() const { return static_cast<int>(bytes.size()) + replyLength; }
};

Frame LinkFrame();          // "PROGRAM"
Frame FactoryLinkFrame();   // "FALTORY", answered like "PROGRAM"
Frame ModelCommandFrame();  // identification request 02
Frame EndFrame();           // "END"
// 'R', address high, address low, ReadBlockLen; answered by a read reply.
Frame ReadCommandFrame(Long address);
// 'W', address high, address low, WriteBlockLen, the data, checksum, 06; answered by 06 or 0A.
// `data` holds WriteBlockLen bytes.
Frame WriteCommandFrame(Long address, const std::uint8_t* data);
// The write frame of a block of the radio image (ModComm::CommData). Built only for addresses
// 0x0000-0x7FF0; any other gives an empty frame.
Frame WriteCommandFrame(Long address);

// Sends a frame: EchoLength becomes its length, the buffers are emptied and the threshold set.
// The caller starts the reply timer.
bool SendFrame(SerialLink& link, const Frame& frame);

// The checksum of a frame: the sum modulo 256 of its bytes from `first` up to and including the
// third-last; it stands second to last, before the final 06.
std::uint8_t CheckSum(const Bytes& frame, std::size_t first);
void SetCheckSum(Bytes& frame, std::size_t first);
bool IsCheckSumOK(const Bytes& frame, std::size_t first);

// The 16 bytes after the echo that answer the identification request.
struct IdentificationReply {
  std::string model;              // bytes 1-7, up to the first 00 or FF
  Integer band = 0;               // byte 8
  std::string version;            // bytes 9-12 with every 00 and FF left out
  std::uint8_t featureBits = 0;   // byte 13, bits 7-4
  bool killed = false;            // byte 14 bit 0
  bool stunned = false;           // byte 14 bit 1
};
// Decodes 16 bytes (no test: the caller has checked the length).
IdentificationReply DecodeIdentification(const std::uint8_t* reply16);

// The bytes of the cable's echo in front of every reply: EchoLength, never negative.
std::size_t EchoSize();

// A whole data reply after the echo: 'W', address high, address low, length byte, that many
// data bytes (16 at least), checksum right, 06, and nothing after it. Its address and length
// byte are read only once it has passed.
bool IsDataReply(const Bytes& reply);
Long DataReplyAddress(const Bytes& reply);
Long DataReplyLength(const Bytes& reply);

// Reply tests, each on the whole received buffer, echo included.
bool IsLink(const Bytes& reply);       // "VZ" 06
bool IsAck(const Bytes& reply);        // 06
bool IsRepeat(const Bytes& reply);     // 0A
bool IsReadData(const Bytes& reply);   // the read reply of CurrentAddress, checksum right
bool IsCurrentBlock(Long address, Long length);
// The identification reply. When true it has been taken over: ModMain::ModelId, VersionId,
// RadioBandVariant, ModGlobeV::RadioKilled, RadioStunned, and the feature bits switch on flags
// of ModGlobeV::SettingFlags (never off).
bool IsModelInfo(const Bytes& reply);

// The radio's version fits the program's: equal, or "V100" for a program of "V101".
bool IsVersionMatch(const std::string& programVersion, const std::string& radioVersion);
// The checks of the identification taken over last; shows its own messages (OK only). The band,
// killed and stunned checks apply only to a write. The caller stops the reply timer first.
bool IsModelMatch(bool writeMode);

// Copies the ReadBlockLen data bytes of an accepted read reply into the radio image at
// CurrentAddress.
void SaveReadData(const Bytes& reply);

}  // namespace ModCommFun
