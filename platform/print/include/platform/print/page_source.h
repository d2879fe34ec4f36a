#pragma once
// Pages made a few at a time, so that an output can show or send the first ones, and tell
// its progress, while the rest is made.

#include "platform/print/page.h"

#include <cstddef>
#include <vector>

namespace platform::print {

class PageSource {
 public:
  virtual ~PageSource() = default;
  // Makes at least one more page while pages remain to be made; false once every page is
  // made (the last ones included).
  virtual bool MakeMore() = 0;
  // The pages made so far, each of them whole.
  virtual std::size_t Made() const = 0;
  virtual const Page& At(std::size_t index) const = 0;
  // The share of the work done, from 0 to 1.
  virtual double Progress() const = 0;
  // The pages before `count` are not asked for again (an output sent them on): what they
  // hold may be let go, so that a long job holds a few pages at a time.
  virtual void Release(std::size_t count) { static_cast<void>(count); }
};

// Pages that are all made already.
class ReadyPages : public PageSource {
 public:
  explicit ReadyPages(const std::vector<Page>& pages) : pages_(pages) {}
  bool MakeMore() override { return false; }
  std::size_t Made() const override { return pages_.size(); }
  const Page& At(std::size_t index) const override { return pages_.at(index); }
  double Progress() const override { return 1; }

 private:
  const std::vector<Page>& pages_;
};

}  // namespace platform::print
