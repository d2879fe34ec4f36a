/*
 * Gives the benchmark its SQLite side, with the same operations on the same rows as the store.
 * Create fills a database through a connection of its own and closes it; an object then opens that
 * file and keeps one connection and one prepared lookup by code for its lifetime. Row order is
 * carried by rowid, so Sort_By rewrites the whole table and the listings simply read in rowid
 * order. Failures that go through Check become exceptions carrying SQLite's message.
 */
#include "sqlite_catalogue.h"

#include <filesystem>
#include <stdexcept>

namespace bench_store {
namespace {

// The order is that of the bindings in Create and of the columns in Read_Every_Property, and the
// names are what Sort_By accepts.
constexpr const char* kColumns =
    "code INTEGER, nom TEXT, zone INTEGER, altitude REAL, surface REAL, habitants INTEGER, rang INTEGER, "
    "region TEXT, temperature REAL, classe INTEGER, prefecture TEXT, code_insee INTEGER, pluie REAL, "
    "vent INTEGER, sigle TEXT";

// Accepts DONE and ROW besides OK because it also checks the result of a step. The message is read
// from db, so the handle must be the one the failing call used.
void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// Reads the first column of each row and ends every code with a semicolon, as in "12;7;". No rows
// gives an empty string.
std::string Codes_Of(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
  std::string list;
  while (sqlite3_step(statement) == SQLITE_ROW) list += std::to_string(sqlite3_column_int(statement, 0)) + ";";
  sqlite3_finalize(statement);
  return list;
}

}  // namespace

void Sqlite_Catalogue::Create(const std::string& path, const std::vector<Row>& rows) {
  // An old file would already hold table t, and CREATE TABLE would fail.
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  Check(sqlite3_open(path.c_str(), &db), db);
  // The transaction opened here runs until the COMMIT after the loop; without it SQLite would
  // commit every insert separately.
  Check(sqlite3_exec(db, (std::string("CREATE TABLE t(") + kColumns + "); BEGIN;").c_str(), nullptr, nullptr, nullptr), db);
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr), db);
  for (const Row& r : rows) {
    sqlite3_bind_int(insert, 1, r.code);
    sqlite3_bind_text(insert, 2, r.nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, r.zone);
    sqlite3_bind_double(insert, 4, r.altitude);
    sqlite3_bind_double(insert, 5, r.surface);
    sqlite3_bind_int(insert, 6, r.habitants);
    sqlite3_bind_int(insert, 7, r.rang);
    sqlite3_bind_text(insert, 8, r.region.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 9, r.temperature);
    sqlite3_bind_int(insert, 10, r.classe);
    sqlite3_bind_text(insert, 11, r.prefecture.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 12, r.code_insee);
    sqlite3_bind_double(insert, 13, r.pluie);
    sqlite3_bind_int(insert, 14, r.vent);
    sqlite3_bind_text(insert, 15, r.sigle.c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(insert), db);
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  // Building the index after the load saves updating it at every insert.
  Check(sqlite3_exec(db, "COMMIT; CREATE INDEX t_code ON t(code);", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
}

// Opened without the create flag, so a missing file is an error and not a new empty database. The
// negative cache size below counts KiB: 65536 KiB is 64 MiB.
Sqlite_Catalogue::Sqlite_Catalogue(const std::string& path) {
  Check(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), db_);
  // SQLite at its best: a page cache that holds the whole catalogue, and each batch of
  // reads inside one transaction.
  Exec("PRAGMA cache_size = -65536");
  Check(sqlite3_prepare_v2(db_, "SELECT * FROM t WHERE code = ?", -1, &by_code_, nullptr), db_);
}

// The statement goes first, because sqlite3_close refuses to close a connection that still has
// one.
Sqlite_Catalogue::~Sqlite_Catalogue() {
  sqlite3_finalize(by_code_);
  sqlite3_close(db_);
}

void Sqlite_Catalogue::Exec(const std::string& sql) { Check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), db_); }

std::string Sqlite_Catalogue::Codes() { return Codes_Of(db_, "SELECT code FROM t ORDER BY rowid"); }

std::string Sqlite_Catalogue::Codes_Where(int zone, double altitude) {
  return Codes_Of(db_, "SELECT code FROM t WHERE zone = " + std::to_string(zone) + " AND altitude > " +
                           std::to_string(altitude) + " ORDER BY rowid");
}

// A code with no row adds nothing. Texts are copied into a string before being measured, so their
// cost includes handing over a value. Parameters count from 1 and columns from 0.
double Sqlite_Catalogue::Read_Every_Property(const std::vector<int>& codes) {
  Exec("BEGIN");
  double sum = 0;
  for (const int code : codes) {
    sqlite3_bind_int(by_code_, 1, code);
    if (sqlite3_step(by_code_) == SQLITE_ROW) {
      for (int column = 0; column < 15; ++column) {
        if (sqlite3_column_type(by_code_, column) == SQLITE_TEXT) {
          sum += static_cast<double>(std::string(reinterpret_cast<const char*>(sqlite3_column_text(by_code_, column))).size());
        } else {
          sum += sqlite3_column_double(by_code_, column);
        }
      }
    }
    sqlite3_reset(by_code_);
  }
  Exec("COMMIT");
  return sum;
}

// The column goes into the SQL as it stands, so it must be a name from kColumns. The lookup
// statement refers to t, so it is finalized before the table is dropped and prepared again on its
// replacement. Dropping t also drops its index, which frees the name t_code for the new one.
void Sqlite_Catalogue::Sort_By(const std::string& column) {
  sqlite3_finalize(by_code_);
  Exec("BEGIN; CREATE TABLE s AS SELECT * FROM t ORDER BY " + column +
       "; DROP TABLE t; ALTER TABLE s RENAME TO t; CREATE INDEX t_code ON t(code); COMMIT;");
  Check(sqlite3_prepare_v2(db_, "SELECT * FROM t WHERE code = ?", -1, &by_code_, nullptr), db_);
}

void Sqlite_Catalogue::Save(const std::string& path) {
  std::filesystem::remove(path);
  sqlite3* target = nullptr;
  Check(sqlite3_open(path.c_str(), &target), target);
  // Durable as the store's save is (the new file and its folder flushed to the disk).
  Check(sqlite3_exec(target, kSaveDurability, nullptr, nullptr, nullptr), target);
  // A failed init returns null and leaves its error on the target connection, hence the message
  // from target. The step of -1 copies all pages in one go.
  sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
  if (!backup) throw std::runtime_error(sqlite3_errmsg(target));
  sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  sqlite3_close(target);
}

}  // namespace bench_store
