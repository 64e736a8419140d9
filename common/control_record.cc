/*
 * Converts ControlRecord to and from the 27 bytes of OPNS.CTR by walking one layout table, so
 * encoding and decoding agree on every offset. The first two bytes of each field hold its value
 * little-endian. Any bytes after them, up to the field's width, are blanks on write and ignored on
 * read.
 */
#include "common/control_record.h"

namespace kesta {
namespace {

struct FieldLayout {
  int ControlRecord::*value;
  size_t offset;
  size_t width;
};

constexpr FieldLayout kFields[] = {
    {&ControlRecord::request_code, 0, 2},      {&ControlRecord::presentation_flag, 2, 2},
    {&ControlRecord::program_code, 4, 2},      {&ControlRecord::module_mode, 6, 2},
    {&ControlRecord::presentation_step, 8, 5}, {&ControlRecord::reserved_6, 13, 2},
    {&ControlRecord::run_mode, 15, 2},         {&ControlRecord::resume_code, 17, 4},
    {&ControlRecord::reserved_9, 21, 4},       {&ControlRecord::printer_setup, 25, 2},
};

}  // namespace

std::array<uint8_t, kControlRecordSize> EncodeControlRecord(const ControlRecord& record) {
  std::array<uint8_t, kControlRecordSize> bytes;
  // 0x20 is the blank left in every byte past a field's two value bytes.
  bytes.fill(0x20);
  for (const FieldLayout& field : kFields) {
    uint16_t value = static_cast<uint16_t>(record.*field.value);
    bytes[field.offset] = static_cast<uint8_t>(value & 0xff);
    bytes[field.offset + 1] = static_cast<uint8_t>(value >> 8);
  }
  return bytes;
}

ControlRecord DecodeControlRecord(std::span<const uint8_t> bytes) {
  // Bytes past the end of a short input read as zero.
  auto byte_at = [&](size_t i) -> uint8_t { return i < bytes.size() ? bytes[i] : 0; };
  ControlRecord record;
  for (const FieldLayout& field : kFields) {
    uint16_t raw = static_cast<uint16_t>(byte_at(field.offset) | byte_at(field.offset + 1) << 8);
    // The cast through int16_t sign-extends, so FF FF decodes as -1 and raw values above 32767
    // come back negative.
    record.*field.value = static_cast<int16_t>(raw);
  }
  return record;
}

ControlRecord RecordRead(FileSystem& files) {
  return DecodeControlRecord(files.ReadRecord(kControlRecordFile, kControlRecordSize));
}

FileRecord ControlRecordFile(const ControlRecord& record) {
  auto bytes = EncodeControlRecord(record);
  return {kControlRecordFile, Bytes(bytes.begin(), bytes.end())};
}

void RecordWrite(FileSystem& files, const ControlRecord& record, Durability durability) {
  FileRecord write = ControlRecordFile(record);
  files.WriteRecords({&write, 1}, durability);
}

}  // namespace kesta
