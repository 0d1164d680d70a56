#pragma once
// EnemyType: the strength class of an enemy, authored on its template.
#include <boost/describe/enum.hpp>

namespace Units {

enum class EnemyType : int { None = 0, Usual = 1, Medium = 2, Strong = 3, Boss = 4, Human = 5 };
BOOST_DESCRIBE_ENUM(EnemyType, None, Usual, Medium, Strong, Boss, Human)

}  // namespace Units
