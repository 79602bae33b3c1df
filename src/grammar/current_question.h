#pragma once

namespace el {

// The phrase being asked, as indices into the grammar tables.
struct CurrentQuestion {
  int nounIndex = 1;
  int adjectiveIndex = 1;
  int caseIndex = 1;
  int articleTypeIndex = 1;
  int genderColumn = 1;
  int number = 1;  // 1 singular, 2 plural
};

}  // namespace el
