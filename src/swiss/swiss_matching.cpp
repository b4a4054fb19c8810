#include "swiss/swiss_matching.h"

#include <glpk.h>

#include <cmath>
#include <memory>

namespace pontaro {
namespace {

struct Edge {
  int a;
  int b;
  PairCost cost;
};

using Problem = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

// Solves the integer program as it stands; false when it has no solution.
bool Solve(glp_prob* problem) {
  glp_iocp options;
  glp_init_iocp(&options);
  options.presolve = GLP_ON;
  options.msg_lev = GLP_MSG_OFF;
  return glp_intopt(problem, &options) == 0 && glp_mip_status(problem) == GLP_OPT;
}

}  // namespace

// An integer program over one 0/1 column per allowed pair and one row per vertex (its
// pairs sum to 1), solved by GLPK's branch and bound: the matching polytope's relaxation
// alone may be fractional. Solved twice, the second time held to the first optimum.
std::vector<int> MinimumCostPerfectMatching(int count, const PairCostOf& cost) {
  if (count == 0) return {};
  std::vector<Edge> edges;
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      if (const auto c = cost(a, b)) edges.push_back({a, b, *c});
    }
  }
  if (edges.empty()) return {};
  Problem problem(glp_create_prob(), &glp_delete_prob);
  glp_prob* p = problem.get();
  glp_set_obj_dir(p, GLP_MIN);
  glp_add_rows(p, count);
  for (int v = 1; v <= count; ++v) glp_set_row_bnds(p, v, GLP_FX, 1, 1);
  const int columns = static_cast<int>(edges.size());
  glp_add_cols(p, columns);
  std::vector<int> rows{0};
  std::vector<int> cols{0};
  std::vector<double> values{0};
  for (int e = 1; e <= columns; ++e) {
    const Edge& edge = edges[static_cast<std::size_t>(e - 1)];
    glp_set_col_kind(p, e, GLP_BV);
    glp_set_obj_coef(p, e, static_cast<double>(edge.cost.first));
    for (int v : {edge.a, edge.b}) {
      rows.push_back(v + 1);
      cols.push_back(e);
      values.push_back(1);
    }
  }
  glp_load_matrix(p, static_cast<int>(rows.size()) - 1, rows.data(), cols.data(), values.data());
  if (!Solve(p)) return {};

  const double best_first = std::round(glp_mip_obj_val(p));
  const int held = glp_add_rows(p, 1);
  glp_set_row_bnds(p, held, GLP_UP, 0, best_first + 0.5);
  std::vector<int> held_cols{0};
  std::vector<double> held_values{0};
  for (int e = 1; e <= columns; ++e) {
    const Edge& edge = edges[static_cast<std::size_t>(e - 1)];
    held_cols.push_back(e);
    held_values.push_back(static_cast<double>(edge.cost.first));
    glp_set_obj_coef(p, e, static_cast<double>(edge.cost.second));
  }
  glp_set_mat_row(p, held, columns, held_cols.data(), held_values.data());
  if (!Solve(p)) return {};

  std::vector<int> mate(static_cast<std::size_t>(count), -1);
  for (int e = 1; e <= columns; ++e) {
    if (glp_mip_col_val(p, e) < 0.5) continue;
    const Edge& edge = edges[static_cast<std::size_t>(e - 1)];
    mate[static_cast<std::size_t>(edge.a)] = edge.b;
    mate[static_cast<std::size_t>(edge.b)] = edge.a;
  }
  return mate;
}

}  // namespace pontaro
