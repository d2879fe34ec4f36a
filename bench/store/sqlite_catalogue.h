#pragma once
// The same catalogue in SQLite: one table, an index on the code.

#include "bench_data.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace bench_store {

// The durability of SQLite's save, printed with the results.
inline constexpr char kSaveDurability[] = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;";

class Sqlite_Catalogue {
 public:
  // Writes the rows into a new database file (not timed).
  static void Create(const std::string& path, const std::vector<Row>& rows);

  explicit Sqlite_Catalogue(const std::string& path);  // open, statements prepared
  ~Sqlite_Catalogue();
  Sqlite_Catalogue(const Sqlite_Catalogue&) = delete;
  Sqlite_Catalogue& operator=(const Sqlite_Catalogue&) = delete;

  std::string Codes();                                   // every code, file order, "c;"
  std::string Codes_Where(int zone, double altitude);    // zone = z and altitude > a
  double Read_Every_Property(const std::vector<int>& codes);
  void Sort_By(const std::string& column);               // the table rewritten in that order
  void Save(const std::string& path);                    // the whole database into a file

 private:
  void Exec(const std::string& sql);
  sqlite3* db_ = nullptr;
  sqlite3_stmt* by_code_ = nullptr;
};

}  // namespace bench_store
