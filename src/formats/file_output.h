// Output for the mesh writers and the options file. A writer never touches
// the target until it has written everything: the text goes to a temporary
// file beside the target, which replaces the target only when every write,
// the sync and the close succeeded, so a failed save never destroys the old
// file. One protocol for every system, on the OS boundary (base/os.h).
#pragma once
#include <cstdint>
#include <string>

#include "base/status.h"
#include "base/text_writer.h"

struct output_file {
  text_writer stream;     // writes into the temporary
  std::string target;     // the file replaced: the user's path with links resolved
  std::string temporary;  // where the text is written meanwhile
  // Synced to the disk before it replaces the target. Recovery files, which
  // must outlive the process but not the system, skip the wait: the rename
  // alone keeps them whole when the process dies at any moment.
  bool durable = true;
  output_file() = default;
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;
  // A save neither finished nor abandoned is abandoned.
  ~output_file();
};

// Text files get the system's line ends; bytes go out as they are.
enum class output_kind : uint8_t { text, bytes };

// Resolves symbolic links in target and creates the temporary file beside the
// file they name. 0, or 1002 with the reason kept (file_problem): the target
// is not a regular file, is read-only, or its folder is missing or not
// writable.
status_code open_output(output_file& out, const char* target, output_kind kind = output_kind::text);
// Writes what the stream holds; when every write succeeded, gives the text
// the target's permissions (and owner where allowed), syncs and closes it,
// moves it over the target, removes stale temporaries of the same target and
// returns 0. Otherwise removes the temporary file, leaves the target as it
// was and returns 1003 with the reason kept.
status_code finish_output(output_file& out);
// Closes the temporary file unwritten and removes it, leaving the target as
// it was. Returns 1003 (with a reason kept unless one is kept already).
status_code abandon_output(output_file& out);

// Temporary names are ".gim-" + 8 hex digits naming the target + "-" + 6
// random letters: short whatever the target's name, unique, and findable
// again as stale leftovers of the same target.
std::string temporary_name_prefix(const std::string& target_file_name);
// Starts the random part of temporary names from a fixed seed, so tests can
// know the names a save will try.
void seed_temporary_names(uint64_t seed);
// The next temporary name for a target (file name only, no folder).
std::string next_temporary_name(const std::string& target_file_name);

// Writes an object name as one token: as it is, or in double quotes when it
// is empty or holds a blank or tab, so that the readers (which split at
// blanks and understand quotes) read the same name back.
void write_name_token(text_writer& out, const char* name);
