// Removing polys that repeat another poly. Two polys can have the same corner
// cycle only when their sorted corner lists are equal, so polys are grouped by
// a hash of that list and only polys within a group are compared: the search
// is O(P log P), not a comparison of every pair.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "operations/cleanup.h"

namespace {

// p and q (same corner count) run through the same cycle, forwards or
// backwards, starting where q first has p's first corner. Corners are
// compared by identity.
bool same_cycle(const poly* p, const poly* q) {
  const int n = p->n;
  if (q->n != n || n == 0) return false;
  int start = 0;
  while (start < n && q->vertices[start] != p->vertices[0]) ++start;
  if (start == n) return false;
  bool forwards = true, backwards = true;
  for (int j = 0; j < n && (forwards || backwards); ++j) {
    if (p->vertices[j] != q->vertices[(start + j) % n]) forwards = false;
    if (p->vertices[j] != q->vertices[((start - j) % n + n) % n]) backwards = false;
  }
  return forwards || backwards;
}

// FNV-1a over the sorted corner addresses: equal cycles give equal keys.
uint64_t hash_sorted(uintptr_t* corners, int n) {
  std::sort(corners, corners + n);
  uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(n);
  for (int i = 0; i < n; ++i) {
    h ^= static_cast<uint64_t>(corners[i]);
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t corner_key(const poly* p) {
  if (p->n <= max_poly_corners) {
    uintptr_t corners[max_poly_corners];
    for (int i = 0; i < p->n; ++i) corners[i] = reinterpret_cast<uintptr_t>(p->vertices[i]);
    return hash_sorted(corners, p->n);
  }
  std::vector<uintptr_t> corners(p->n);  // larger than any poly the editor builds
  for (int i = 0; i < p->n; ++i) corners[i] = reinterpret_cast<uintptr_t>(p->vertices[i]);
  return hash_sorted(corners.data(), p->n);
}

struct keyed_poly {
  uint64_t key;
  int order;  // place in the poly list
  poly* p;
};

// Marks every poly that has a later one (in list order) with the same cycle;
// the number marked.
int mark_redundant(object* obj, bool selection_only) {
  std::vector<keyed_poly> polys;
  polys.reserve(static_cast<size_t>(obj->polys));
  int order = 0;
  for (poly* p = obj->poly; p; p = p->next, ++order) {
    p->flags &= static_cast<uint16_t>(~pf_redundant_mark);
    if (!selection_only || poly_selected(p)) polys.push_back({corner_key(p), order, p});
  }
  std::sort(polys.begin(), polys.end(), [](const keyed_poly& a, const keyed_poly& b) {
    return a.key != b.key ? a.key < b.key : a.order < b.order;
  });
  int marked = 0;
  const size_t total = polys.size();
  for (size_t i = 0; i < total; ++i) {
    if (i % 200 == 199) feedback.progress(static_cast<double>(i) / static_cast<double>(total));
    for (size_t j = i + 1; j < total && polys[j].key == polys[i].key; ++j) {
      if (!same_cycle(polys[i].p, polys[j].p)) continue;
      polys[i].p->flags |= pf_redundant_mark;
      ++marked;
      break;
    }
  }
  feedback.progress(1.0);
  return marked;
}

void remove_marked(object* obj) {
  begin_operation(obj);
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    if (p->flags & pf_redundant_mark) {
      feedback.poly_changed(p, change_removed);
      remove_poly(obj, p, 0);
    }
    p = next;
  }
  end_operation(obj);
}

}  // namespace

void remove_redundant_polys() {
  object* obj = object_list.current_object;
  if (!obj) return;
  console_print("Looking for redundant polys:");
  const int marked = mark_redundant(obj, any_selected() != 0);
  if (marked == 0) {
    console_print("\nRelax. You're in luck. There are no redundant polys.\n");
    return;
  }
  console_printf("  found %d of them varmints!\n", marked);
  obj = journal_room(obj, {.remove_polys = marked});
  if (!obj) return;
  console_print("  Removing... ");
  remove_marked(obj);
  console_print("done.  Good riddance!\n");
}
