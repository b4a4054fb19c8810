#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "store/record_layout.h"

namespace pontaro {

// Record codecs: every field at its byte offset, little-endian. Text fields are
// written blank-padded and cut to their width, and read with trailing blanks trimmed;
// any other byte (a never-assigned field's zeros included) is kept, so every byte of
// a record survives a decode and encode.
// A buffer of the wrong length is a programming error (std::invalid_argument).
std::vector<uint8_t> EncodeEventRecord(const EventRecord& record);
void EncodeEventRecord(const EventRecord& record, std::span<uint8_t> out);
EventRecord DecodeEventRecord(std::span<const uint8_t> bytes);
void DecodeEventRecord(std::span<const uint8_t> bytes, EventRecord& out);

std::vector<uint8_t> EncodeBoardsRecord(const BoardsRecord& record);
void EncodeBoardsRecord(const BoardsRecord& record, std::span<uint8_t> out);
BoardsRecord DecodeBoardsRecord(std::span<const uint8_t> bytes);
void DecodeBoardsRecord(std::span<const uint8_t> bytes, BoardsRecord& out);

std::vector<uint8_t> EncodeContractsRecord(const ContractsRecord& record);
void EncodeContractsRecord(const ContractsRecord& record, std::span<uint8_t> out);
ContractsRecord DecodeContractsRecord(std::span<const uint8_t> bytes);
void DecodeContractsRecord(std::span<const uint8_t> bytes, ContractsRecord& out);

// What makes a decoded event record unusable at record number n: a SlotNumber other
// than 0 or n; and, for a slot in use, a ComponentCount over 72 or a control event
// naming a component outside 1..250. Empty when the record is sound.
std::string EventRecordProblem(const EventRecord& record, int n);
// Throws ProgramError 62 naming the record and file when EventRecordProblem finds one.
void CheckEventRecord(const EventRecord& record, int n, const std::filesystem::path& file);

}  // namespace pontaro
