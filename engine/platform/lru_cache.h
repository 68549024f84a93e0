#pragma once
// A keyed cache that drops the least recently used entries once their total cost passes a
// budget. Values own their resources (textures), so dropping one frees it.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine::platform {

template <typename Value>
class LruCache {
 public:
  explicit LruCache(size_t budget) : budget_(budget) {}

  // The cached value, now the most recently used; nullptr when absent.
  Value* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores `value` as the most recently used and evicts the oldest entries beyond the
  // budget. The new entry itself always stays, even when it alone is over budget.
  Value& insert(const std::string& key, Value value, size_t cost) {
    if (auto it = index_.find(key); it != index_.end()) erase(it);
    order_.push_front({key, std::move(value), cost});
    index_[key] = order_.begin();
    used_ += cost;
    while (used_ > budget_ && order_.size() > 1) erase(index_.find(order_.back().key));
    return order_.front().value;
  }

  // A new budget; the oldest entries beyond it go now.
  void setBudget(size_t budget) {
    budget_ = budget;
    while (used_ > budget_ && !order_.empty()) erase(index_.find(order_.back().key));
  }

  size_t size() const { return order_.size(); }
  size_t cost() const { return used_; }
  bool contains(const std::string& key) const { return index_.count(key) > 0; }

 private:
  struct Entry {
    std::string key;
    Value value;
    size_t cost;
  };
  using Iterator = typename std::list<Entry>::iterator;

  void erase(typename std::unordered_map<std::string, Iterator>::iterator it) {
    used_ -= it->second->cost;
    order_.erase(it->second);
    index_.erase(it);
  }

  size_t budget_;
  size_t used_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, Iterator> index_;
};

}  // namespace engine::platform
