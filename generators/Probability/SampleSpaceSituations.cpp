/*
 * Holds the fixed texts for sample-space problems of one, two and many stages, and computes how
 * many outcomes a many-stage experiment has. The tables are constants, and the row functions hand
 * out references into them by row number. One-stage and pick-twice rows carry their answer as
 * text, pair rows carry the labels of both stages, and many-stage rows carry a template with
 * ranges for its counts. For a many-stage problem the numbers passed to manyStageOutcomes must be
 * the ones put into the template. Nothing here draws random numbers or changes state.
 */
#include "SampleSpaceSituations.h"

#include <QtGlobal>

namespace SampleSpaceSituations {

namespace {

// statement, band wording, answer, wrong-answer sets 0 .. 4
const OneStageRow kOneStage[kOneStageRows] = {
    {"You flip a coin once.",
     nullptr,
     "{heads, tails}",
     {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}},
    {"A spinner can land on either red or blue.  You spin once.",
     nullptr,
     "{red, blue}",
     {"{spinner, red}", "{red}", "{blue, blue}", "{spinner, red, blue}", "{blue}"}},
    {"A spinner can land on either red, blue, or green.  You spin once.",
     nullptr,
     "{red, blue, green}",
     {"{red, blue}", "{blue, green}", "{blue}", "{spinner, red, blue, green}", "{spinner, red}"}},
    {"A spinner can land on either red, blue, green, or yellow.  You spin once.",
     nullptr,
     "{red, blue, green, yellow}",
     {"{red}", "{red, blue, yellow}", "{blue, green, yellow}",
      "{spinner, red, blue, green, yellow}", "{spinner, yellow}"}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.",
     nullptr,
     "{hand-tossed, pan, thin-crust}",
     {"{pizza, hand-tossed, pan, thin-crust}", "{hand-tossed, tomato, cheese}",
      "{pan, thin-crust, cheese}", "{thin-crust, thick-crust}", "{pizza, hand-tossed}"}},
    {"A hot dog stand offers both small and large hot dogs.",
     nullptr,
     "{small, large}",
     {"{size, small, medium, large}", "{size, small, large}", "{small, medium}",
      "{small, medium, large, extra large}", "{small, large, extra large}"}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.",
     nullptr,
     "{ham, turkey, chicken}",
     {"{sandwich, ham, turkey, chicken}", "{sandwich, ham, turkey}",
      "{chicken, ham, turkey, meatball}", "{turkey, chicken}", "{ham}"}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.",
     nullptr,
     "{ham, turkey, chicken, PB&J}",
     {"{sandwich, ham, turkey, chicken, PB&J}", "{ham, turkey, PB&J}", "{sandwich, ham}",
      "{ham, turkey, chicken, PB&J, white bread}", "{turkey, chicken, PB&J}"}},
    {"A bagel shop has two types of bagels: plain and onion.",
     nullptr,
     "{plain, onion}",
     {"{bagel, plain, onion}", "{bagel, onion}", "{plain}", "{onion}", "{plain, onion, raisin}"}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.",
     nullptr,
     "{plain, onion, raisin}",
     {"{bagel, plain}", "{bagel, onion}", "{bagel, plain, onion, raisin}",
      "{plain, onion, raisin, everything}", "{plain, raisin}"}},
    {"An ice cream stand offers three flavors: strawberry, chocolate, and vanilla.",
     nullptr,
     "{strawberry, chocolate, vanilla}",
     {"{strawberry, chocolate, mint}", "{strawberry}", "{ice cream, chocolate}",
      "{ice cream, strawberry, chocolate, vanilla}", "{vanilla}"}},
    {"An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint chocolate "
     "chip.",
     nullptr,
     "{strawberry, chocolate, vanilla, mint cc}",
     {"{ice cream, strawberry, chocolate, vanilla, mint cc}", "{ice cream, strawberry}",
      "{bowl, cone}", "{strawberry, vanilla, mint cc}", "{vanilla}"}},
    {"A coffee shop offers French roast and Italian roast coffee.",
     nullptr,
     "{French roast, Italian roast}",
     {"{coffee, French roast, Italian roast}", "{coffee, French roast}", "{French roast}",
      "{Italian roast}", "{French roast, Italian roast, American roast}"}},
    {"A coffee shop offers French roast, Italian roast, and American roast coffee.",
     nullptr,
     "{French roast, Italian roast, American roast}",
     {"{coffee, French roast, Italian roast, American roast}", "{coffee, American roast}",
      "{French roast}", "{Italian roast}", "{Italian roast, American roast}"}},
    {"A new car is available in red, white, and green.",
     nullptr,
     "{red, white, green}",
     {"{car, red, white, green}", "{car, white}", "{red}", "{car white}",
      "{car, color, red, white, green}"}},
    {"A new car is available in red, white, green, and black.",
     nullptr,
     "{red, white, green, black}",
     {"{car, red, white, green, black}", "{car, color, red}", "{color, red, white, green, black}",
      "{red}", "{color, red}"}},
    {"A basketball player attempts a shot that can result in a score or a miss.",
     nullptr,
     "{score, miss}",
     {"{score}", "{miss}", "{shoot, score}", "{shoot, miss}", "{shoot, score, miss}"}},
    {"A softball player bats in a game.  The at-bat can result in an out, getting on base, or "
     "hitting a home run.",
     nullptr,
     "{out, on base, home run}",
     {"{at-bat, out, on base, home run}", "{at-bat, out}", "{out, on base}", "{on base, home run}",
      "{home run}"}},
    {"A football player attempts a pass in overtime.  The pass attempt can result in a completion, "
     "an incompletion, or a turnover.",
     nullptr,
     "{completion, incompletion, turnover}",
     {"{attempt, completion}", "{attempt, completion, incompletion, turnover}",
      "{completion, incompletion}", "{incompletion}", "{turnover}"}},
    {"A soccer player takes a penalty kick.  The attempt can result in a goal or a miss.",
     nullptr,
     "{goal, miss}",
     {"{goal}", "{miss}", "{kick, goal}", "{kick, miss}", "{kick, goal, miss}"}},
    {"A room in a house needs to be painted.  The room can be painted either white or yellow.",
     nullptr,
     "{white, yellow}",
     {"{paint, white, yellow}", "{paint, house, white, yellow}", "{paint, color, white, yellow}",
      "{white}", "{yellow}"}},
    {"A room in a house needs to be painted.  The room can be painted white, yellow, or pink.",
     nullptr,
     "{white, yellow, pink}",
     {"{paint, white, yellow, pink}", "{paint, house, color, white, yellow, pink}",
      "{paint, color, white, yellow, pink}", "{white}", "{pink}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, or emerald gemstone.",
     nullptr,
     "{ruby, sapphire, emerald}",
     {"{gemstone, ruby, sapphire, emerald}", "{ruby, sapphire, emerald, diamond}", "{ruby}",
      "{sapphire}", "{gemstone, ruby}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, emerald, or diamond gemstone.",
     nullptr,
     "{ruby, sapphire, emerald, diamond}",
     {"{gemstone, ruby, sapphire, emerald, diamond}", "{ruby, sapphire, emerald}",
      "{gemstone, ruby}", "{ruby}", "{diamond}"}},
    {"The chess club must decide when to meet for a practice.  The possible times are 3, 4, or 5 "
     "p.m.",
     "The band must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "{3, 4, 5}",
     {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or "
     "Wednesday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or "
     "Wednesday.",
     "{Tuesday, Wednesday}",
     {"{date, Tuesday, Wednesday}", "{date, Tuesday}", "{Tuesday, Wednesday, Thursday}",
      "{date, Wednesday}", "{Tuesday, Thursday}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, "
     "Wednesday, or Thursday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, "
     "or Thursday.",
     "{Tuesday, Wednesday, Thursday}",
     {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}",
      "{Tuesday, Thursday}", "{Friday}"}},
    {"You roll a six-sided die.",
     nullptr,
     "{1, 2, 3, 4, 5, 6}",
     {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}",
      "{2, 4, 6}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and "
     "less than 11.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9}",
     {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}",
      "{2, 3, 4, 5, 6, 7, 8, 9, 10}", "{computer, program, press, 5}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and "
     "less than 13.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9, 11}",
     {"{press, 3, 5, 7, 9, 11}", "{odd, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}",
      "{1, 11}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and "
     "less than 10.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8}",
     {"{press, 2, 4}", "{even, 2, 4, 6, 8}", "{even, odd}", "{3, 5, 7}", "{program, 2, 8}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and "
     "less than 12.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8, 10}",
     {"{even, 2, 4, 6, 8, 10}", "{even, odd}", "{2, 10}", "{1, 11}", "{2, 4, 6, 8}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple, peach, orange}",
     {"{apple, peach}", "{peach, orange}", "{fruit, apple, peach, orange}", "{fruit, apple}",
      "{fruit, peach}"}},
    {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple₁, apple₂, peach₁, peach₂, peach₃}",
     {"{apple₁, apple₂, peach}", "{fruit, apple₁, apple₂, peach₁, peach₂, peach₃}",
      "{fruit, apple}", "{apple₁, apple₂, apple₃, peach₁, peach₂}",
      "{apple₁, apple₂, peach₁, peach₂}"}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a "
     "marble.",
     nullptr,
     "{red, green, blue}",
     {"{red}", "{marble, red}", "{marble, red, green, blue}", "{red, green}", "{blue}"}},
    {"A bag contains two red marbles and three blue marbles.  You randomly pick a marble.",
     nullptr,
     "{red₁, red₂, blue₁, blue₂, blue₃}",
     {"{red}", "{marble, red}", "{marble, red₁, red₂, blue₁, blue₂, blue₃}",
      "{red₁, red₂, red₃, blue₁, blue₂}", "{blue}"}},
    {"A bag contains three real diamonds and two fake diamonds.  You randomly pick a diamond.",
     nullptr,
     "{real₁, real₂, real₃, fake₁, fake₂}",
     {"{real}", "{diamond, real}", "{diamond, real₁, real₂, real₃, fake₁, fake₂}",
      "{real₁, real₂, fake₁, fake₂, fake₃}", "{fake}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{quarter, dime, nickel}",
     {"{quarter}", "{coin, quarter, dime, nickel}", "{quarter, dime}", "{coin, dime}",
      "{quarter, dime, nickel, penny}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{dime₁, dime₂, nickel}",
     {"{dime}", "{coin, dime₁, dime₂, nickel}", "{coin, nickel}", "{nickel}",
      "{dime, nickel₁, nickel₂}"}},
    {"There are two girls and a boy on a trivia team.  One team member is randomly picked to "
     "answer a question.",
     nullptr,
     "{girl₁, girl₂, boy}",
     {"{girl}", "{boy}", "{question}", "{question, girl}", "{girl, boy₁, boy₂}"}},
};

// statement, band wording, first-stage letters, second-stage letters
const TwoStageRow kTwoStage[kTwoStagePairRows] = {
    {"You flip a coin twice.", nullptr, "H,T", "H,T"},
    {"A spinner can land on either red or blue.  You spin twice.", nullptr, "R,B", "R,B"},
    {"A spinner can land on either red, blue, or green.  You spin twice.", nullptr, "R,B,G",
     "R,B,G"},
    {"A spinner can land on either red or blue.  You spin and then roll a six-sided die.", nullptr,
     "R,B", "1,2,3,4,5,6"},
    {"You flip a coin and then roll a six-sided die.", nullptr, "H,T", "1,2,3,4,5,6"},
    {"A spinner can land on either red or blue.  You flip a coin and then spin the spinner.",
     nullptr, "H,T", "R,B"},
    {"A spinner can land on either red, blue, or green.  You flip a coin and then spin the "
     "spinner.",
     nullptr, "H,T", "R,B,G"},
    {"A spinner can land on either red, blue, green, or yellow.  You flip a coin and then spin the "
     "spinner.",
     nullptr, "H,T", "R,B,G,Y"},
    {"A spinner can land on either red, blue, green, yellow, or purple.  You flip a coin and then "
     "spin the spinner.",
     nullptr, "H,T", "R,B,G,Y,P"},
    {"A spinner can land on either red, blue, green, yellow, purple, or orange.  You flip a coin "
     "and then spin the spinner.",
     nullptr, "H,T", "R,B,G,Y,P,O"},
    {"A pizza stand offers both hand-tossed and pan pizza.  Each pizza can either be a white pizza "
     "with no sauce or a red pizza with sauce.",
     nullptr, "H,P", "W,R"},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.  Each pizza can either be a "
     "white pizza with no sauce or a red pizza with sauce.",
     nullptr, "H,P,T", "W,R"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or "
     "with ketchup.",
     nullptr, "S,L", "P,K"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or "
     "with mustard.",
     nullptr, "S,L", "P,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can "
     "be ordered with white bread or multi-grain bread.",
     nullptr, "H,T,C", "W,M"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich "
     "can be ordered with white bread or multi-grain bread.",
     nullptr, "H,T,C,P", "W,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can "
     "be ordered with white bread, multi-grain bread, or rye bread.",
     nullptr, "H,T,C", "W,M,R"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich "
     "can be ordered with white bread, multi-grain bread, or rye bread.",
     nullptr, "H,T,C,P", "W,M,R"},
    {"A bagel shop has two types of bagels: plain and onion.  Each bagel can be ordered with no "
     "spread, with butter, or with cream cheese.",
     nullptr, "P,O", "N,B,C"},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.  Each bagel can be ordered "
     "with no spread, with butter, or with cream cheese.",
     nullptr, "P,O,R", "N,B,C"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Three flavors are available: "
     "strawberry, chocolate, and vanilla.",
     nullptr, "W,B", "S,C,V"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Four flavors are available: "
     "strawberry, chocolate, vanilla, and mint chocolate chip.",
     nullptr, "W,B", "S,C,V,M"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French "
     "roast and Italian roast.",
     nullptr, "S,M,L", "F,I"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French "
     "roast, Italian roast, and American roast.",
     nullptr, "S,M,L", "F,I,A"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, "
     "white, and green.",
     nullptr, "S,H", "R,W,G"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, "
     "white, green, and black.",
     nullptr, "S,H", "R,W,G,B"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, "
     "white, green, black, and yellow.",
     nullptr, "S,H", "R,W,G,B,Y"},
    {"A basketball player attempts two free throws.  Each attempt results in a score or a miss.",
     nullptr, "S,M", "S,M"},
    {"A softball player bats twice in a game.  Each at-bat results in an out, getting on base, or "
     "hitting a home run.",
     nullptr, "O,B,H", "O,B,H"},
    {"A football player attempts two passes in overtime.  Each pass attempt results in a "
     "completion, an incompletion, or a turnover.",
     nullptr, "C,I,T", "C,I,T"},
    {"A soccer player takes two penalty kicks in a game.  Each attempt results in a goal or a "
     "miss.",
     nullptr, "G,M", "G,M"},
    {"Two rooms in a house need to be painted.  Each room can be painted either white or yellow.",
     nullptr, "W,Y", "W,Y"},
    {"Two rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
     nullptr, "W,Y,P", "W,Y,P"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, "
     "or emerald gemstone.",
     nullptr, "G,P", "R,S,E"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, "
     "emerald, or diamond gemstone.",
     nullptr, "G,P", "R,S,E,D"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, "
     "Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, "
     "or Thursday.  The possible times are 3, 4, or 5 p.m.",
     "T,W,R", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or "
     "Wednesday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or "
     "Wednesday.  The possible times are 3, 4, or 5 p.m.",
     "T,W", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, "
     "Wednesday, or Thursday.  The possible times are 3 or 4 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, "
     "or Thursday.  The possible times are 3 or 4 p.m.",
     "T,W,R", "3,4"},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and "
     "less than 9.  You press the button twice.",
     nullptr, "3,5,7", "3,5,7"},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and "
     "less than 8.  You press the button twice.",
     nullptr, "2,4,6", "2,4,6"},
};

// statement, the answer's lines, the three things
const PickTwiceRow kPickTwice[kTwoStageRows - kTwoStagePairRows] = {
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a "
     "marble to play with.  Then your friend picks a marble.",
     {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"},
     "R,G,B"},
    {"A bag contains one red marble and two green marbles.  You randomly pick a marble to play "
     "with.  Then your friend picks a marble.",
     {"{(R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₂), ", " (G₂, R), (G₂, G₁)}"},
     "R,G₁,G₂"},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit "
     "to eat.  Then you pick another piece to eat later.",
     {"{(A, P), (A, O), ", " (P, A), (P, O), ", " (O, A), (O, P)}"},
     "A,P,O"},
    {"A basket contains two apples and a peach.  You randomly pick a piece of fruit to eat.  Then "
     "you pick another piece to eat later.",
     {"{(A₁, A₂), (A₁, P), ", " (A₂, A₁), (A₂, P), ", " (P, A₁), (P, A₂)}"},
     "A₁,A₂,P"},
    {"A bag contains two real diamonds and a fake diamond.  You randomly pick a diamond for your "
     "friend and then pick another for yourself.",
     {"{(R₁, R₂), (R₁, F), ", " (R₂, R₁), (R₂, F), ", " (F, R₁), (F, R₂)}"},
     "R₁,R₂,F"},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin "
     "from your pocket and place it on the counter.  Then you pick a second coin from your pocket.",
     {"{(Q, D), (Q, N), ", " (D, Q), (D, N), ", " (N, Q), (N, D)}"},
     "Q,D,N"},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin from your pocket "
     "and place it on the counter.  Then you pick a second coin from your pocket.",
     {"{(D₁, D₂), (D₁, N), ", " (D₂, D₁), (D₂, N), ", " (N, D₁), (N, D₂)}"},
     "D₁,D₂,N"},
    {"There are two boys and a girl on a trivia team.  Two questions remain.  One team member is "
     "randomly picked to answer the first question and a different member is picked to answer the "
     "second question.",
     {"{(B₁, B₂), (B₁, G), ", " (B₂, B₁), (B₂, G), ", " (G, B₁), (G, B₂)}"},
     "B₁,B₂,G"},
    {"There are two girls and a boy on a trivia team.  Two questions remain.  One team member is "
     "randomly picked to answer the first question and a different member is picked to answer the "
     "second question.",
     {"{(G₁, G₂), (G₁, B), ", " (G₂, G₁), (G₂, B), ", " (B, G₁), (B, G₂)}"},
     "G₁,G₂,B"},
    {"Three chocolates remain in a box of chocolates.  One has cherry filling and the other two "
     "have nuts inside.  You randomly pick a piece for yourself.  Then you pick a piece for your "
     "friend.",
     {"{(C, P₁), (C, P₂), ", " (P₁, C), (P₁, P₂), ", " (P₂, C), (P₂, P₁)}"},
     "C,P₁,P₂"},
};

using C = ManyCount;
using S = SecondCount;

// template, n range, how m is drawn and its range, how the outcomes are counted, base, factor
const ManyStageRow kManyStage[kManyStageRows] = {
    {"You flip a coin %s times.", 7, 12, S::None, 0, 0, C::PowerOfN, 2, 1},
    {"A spinner can land on either red or blue.  You spin %s times.", 7, 12, S::None, 0, 0,
     C::PowerOfN, 2, 1},
    {"A spinner can land on either red, blue, or green.  You spin %s times.", 4, 7, S::None, 0, 0,
     C::PowerOfN, 3, 1},
    {"A spinner can land on either red or blue.  You spin %s times and then roll a six-sided "
     "die.",
     4, 8, S::None, 0, 0, C::PowerOfN, 2, 6},
    {"You flip a coin %s times and then roll a six-sided die.", 4, 8, S::None, 0, 0, C::PowerOfN, 2,
     6},
    {"A pizza stand offers both hand-tossed and pan pizza.  Customers can add any combination of "
     "the %s available toppings.",
     5, 10, S::None, 0, 0, C::PowerOfN, 2, 2},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can "
     "be ordered with white bread or multi-grain bread.  Customers can add any combination of "
     "the %s available toppings.",
     4, 8, S::None, 0, 0, C::PowerOfN, 2, 6},
    {"A new car is available in a sedan model and a hatchback model.  It is available in %s "
     "different colors.  Customers can choose to add any combination of %s optional features.",
     5, 8, S::Range, 4, 6, C::PowerOfMTimesN, 2, 2},
    {"A basketball player attempts %s free throws.  Each attempt results in a score or a miss.", 5,
     10, S::None, 0, 0, C::PowerOfN, 2, 1},
    {"A softball player bats %s times in a game.  Each at-bat results in an out, getting on base, "
     "or hitting a home run.",
     4, 6, S::None, 0, 0, C::PowerOfN, 3, 1},
    {"A football player attempts %s passes in overtime.  Each pass attempt results in a "
     "completion, an incompletion, or a turnover.",
     4, 6, S::None, 0, 0, C::PowerOfN, 3, 1},
    {"A soccer player takes %s penalty kicks in a game.  Each attempt results in a goal or a "
     "miss.",
     5, 10, S::None, 0, 0, C::PowerOfN, 2, 1},
    {"%s rooms in a house need to be painted.  Each room can be painted white or yellow.", 5, 10,
     S::None, 0, 0, C::PowerOfN, 2, 1},
    {"%s rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.", 4,
     6, S::None, 0, 0, C::PowerOfN, 3, 1},
    {"A jewelry store sells gold and platinum rings.  Each ring is available in %s styles and is "
     "fitted with one of %s gemstones.",
     5, 10, S::Range, 5, 10, C::NTimesM, 1, 2},
    {"A padlock's combination is %s digits long.", 4, 6, S::None, 0, 0, C::PowerOfN, 10, 1},
    {"The chess club must decide when and where to meet for a practice.  The possible days are "
     "Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s "
     "classrooms available.",
     5, 10, S::None, 0, 0, C::NTimesFactor, 1, 9},
    {"The chess club must decide when and where to meet for a practice.  The possible days are "
     "Monday, Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There "
     "are %s classrooms available.",
     5, 10, S::None, 0, 0, C::NTimesFactor, 1, 12},
    {"A math quiz has %s true/false questions.", 5, 10, S::None, 0, 0, C::PowerOfN, 2, 1},
    {"A math quiz has %s multiple choice questions.  Each question has four options: A, B, C, and "
     "D.",
     4, 7, S::None, 0, 0, C::PowerOfN, 4, 1},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 "
     "and less than %i.  You press the button %s times.",
     4, 6, S::EvenBound, 4, 6, C::EvenBelowM, 1, 1},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and "
     "less than %i.  You press the button %s times.",
     4, 6, S::OddBound, 4, 6, C::OddBelowM, 1, 1},
    {"A bag contains tickets numbered 0 to 9.  One at a time, you pick %s tickets without "
     "returning the tickets to the bag.  To create a password, you write down each number in the "
     "order picked.",
     4, 5, S::None, 0, 0, C::FallingFromTen, 1, 1},
    {"%s books need to be placed on a shelf.  You randomly arrange the books on the shelf from "
     "left to right.",
     5, 7, S::None, 0, 0, C::Factorial, 1, 1},
};

// base^exponent for the small bases and exponents of the tables; 0 for a negative exponent.
qint64 power(qint64 base, int exponent)
{
    // A negative exponent has no whole-number power in general, and without this test the loop
    // below would be skipped and the result would be 1.
    if (exponent < 0)
        return 0;
    qint64 out = 1;
    // One multiplication per stage: base 3 with exponent 4 goes 3, 9, 27, 81. There is no overflow
    // test, so base and exponent must be small enough for the result to fit 64 bits. An exponent
    // of 0 leaves 1.
    for (int i = 0; i < exponent; ++i)
        out *= base;
    return out;
}

} // namespace

// k counts rows from 1 in table order, so inserting a row changes what each later number refers
// to. The answer and its five wrong sets are complete display strings, in which equal items are
// told apart by subscripts: two apples and three peaches give five outcomes, not two. The band
// wording is null in rows without a second statement, so it has to be tested before use. The
// reference points into static data and stays valid for the whole run.
const OneStageRow& oneStageRow(int k)
{
    // qBound takes the lower bound, the value and the upper bound. A k of 0 or less gives the
    // first row and a k beyond the table the last, so a bad number yields a usable problem rather
    // than a read outside the array, but it also goes unnoticed. The - 1 turns the row number into
    // an index: k = 1 reads kOneStage[0].
    return kOneStage[qBound(1, k, kOneStageRows) - 1];
}

// These rows store no finished answer. Each stage is a comma-separated list of short labels, and
// the sample space pairs each label of the first with each of the second, so "H,T" and
// "1,2,3,4,5,6" stand for 2 * 6 = 12 pairs. Labels must differ within a list or two outcomes would
// look alike; Tuesday, Wednesday and Thursday are therefore T, W and R. Where one stage happens
// after the other, the lists keep that order, even if the statement describes the second device
// first.
const TwoStageRow& twoStageRow(int k)
{
    // The upper bound is the number of pair rows, not of all two-stage rows. A k that belongs to a
    // pick-twice row would be pulled back to the last pair row here, so a caller has to compare k
    // with kTwoStagePairRows first and use pickTwiceRow for larger numbers.
    return kTwoStage[qBound(1, k, kTwoStagePairRows) - 1];
}

// Two picks from three things without putting the first back, so a plain product of two lists
// would include impossible pairs such as (R, R). Three first picks with two things left each give
// 3 * 2 = 6 ordered pairs. The answer is stored in three pieces, one for each first pick; joined
// in order they form one set with both braces. Labels such as G₁ are longer than one character, so
// the list of things has to be split at its commas.
const PickTwiceRow& pickTwiceRow(int k)
{
    // k goes on counting where the pair rows stop: with 40 pair rows, say, k = 41 gives index 41 -
    // 40 - 1 = 0. Smaller numbers are raised to the first pick-twice row and numbers above
    // kTwoStageRows lowered to the last, so the index stays inside an array of kTwoStageRows -
    // kTwoStagePairRows entries.
    return kPickTwice[qBound(kTwoStagePairRows + 1, k, kTwoStageRows) - kTwoStagePairRows - 1];
}

// The row is a recipe rather than a finished problem: a template, the range of n, how m is drawn
// and its range, and the counting rule. The placeholders are not uniform. The bound of the button
// rows is written as %i and the other counts as %s, and the order of the two numbers varies: the
// car row has n colors before m features, the button rows the bound m before n presses. Templates
// that open with %s need a number fit to start a sentence.
const ManyStageRow& manyStageRow(int k)
{
    // The table is sized by kManyStageRows, so a surplus row does not compile, while a missing one
    // leaves a last row without a text that this clamp still hands out. Change the constant
    // together with the rows.
    return kManyStage[qBound(1, k, kManyStageRows) - 1];
}

// The counts of the tables stay below 20 and the largest count is 10^6, far inside 64 bits.
qint64 manyStageOutcomes(const ManyStageRow& row, int n, int m)
{
    // The rule in the row must agree with what its statement describes, since nothing checks one
    // against the other. Neither n nor m is tested against the row's ranges, and an m passed to a
    // rule that does not use it has no effect.
    switch (row.count) {
    // For stages with the same number of results each; factor covers the choices made once
    // besides. Four coin flips and a die roll give 2^4 * 6 = 96. An optional topping is a
    // yes-or-no stage, so two kinds of pizza with five toppings give 2^5 * 2 = 64.
    case ManyCount::PowerOfN:
        // power returns a 64-bit value, so the product with factor is 64-bit as well. A factor of
        // 1 leaves the plain power, as for a padlock of six digits: 10^6 = 1000000.
        return power(row.base, n) * row.factor;
    // The exponent here is m, not n: the n colors of the car are a single choice, while the m
    // optional features are m yes-or-no choices.
    case ManyCount::PowerOfMTimesN:
        // The factor stands for the two car models: 5 colors and 4 features give 2^4 * 5 * 2 =
        // 160. With n and m exchanged the result would be 2^5 * 4 * 2 = 256.
        return power(row.base, m) * n * row.factor;
    // One choice from each of two lists of drawn length, so the lengths multiply instead of
    // forming a power. base plays no part in this rule or in those below, and their rows hold 1
    // there.
    case ManyCount::NTimesM:
        // n is widened before the first multiplication, so the whole product is worked out in 64
        // bits. The rings come in two metals: 6 styles and 7 gemstones give 6 * 7 * 2 = 84.
        return qint64(n) * m * row.factor;
    // factor holds the product of the choices that the statement fixes: 3 days and 3 times make 9,
    // 4 days and 3 times make 12. It has to change whenever the days or times in the text change.
    // Seven classrooms give 63 and 84.
    case ManyCount::NTimesFactor:
        return qint64(n) * row.factor;
    // m is the bound printed in the statement, itself not included, and n is the number of
    // presses. factor is not read from here on, so editing it in these rows has no effect.
    case ManyCount::EvenBelowM:
        // Counts the even numbers above 0 and below an even m: m = 10 leaves 2, 4, 6 and 8, which
        // is 10 / 2 - 1 = 4, so five presses give 4^5 = 1024. An odd m would come out one short:
        // 11 allows 10 as well, but 11 / 2 - 1 is still 4.
        return power(m / 2 - 1, n);
    case ManyCount::OddBelowM:
        // For an odd m, (m - 1) / 2 counts the odd numbers from 1 to m - 2, and the last - 1 takes
        // out the 1, which the statement excludes. m = 11 gives 5 - 1 = 4, namely 3, 5, 7 and 9,
        // so four presses have 4^4 = 256 outcomes. An even m such as 12 would lose the 11 to
        // integer division.
        return power((m - 1) / 2 - 1, n);
    // Picks without return from ten tickets, where order counts because the digits are written
    // down as picked. Unlike the padlock's digits they cannot repeat, so the choices shrink by one
    // with each pick. The braces give the local variable its own scope; without them the later
    // case label would jump past its initialisation, which C++ rejects.
    case ManyCount::FallingFromTen: {
        qint64 out = 1;
        // The factors run 10, 9, 8 and so on: four picks give 10 * 9 * 8 * 7 = 5040 and five give
        // 30240. The test i < 10 stops after the tenth ticket; without it an n of 11 or more would
        // multiply by 0. As it is, such an n gives the same result as ten picks.
        for (int i = 0; i < n && i < 10; ++i)
            out *= 10 - i;
        return out;
    }
    // All n books are placed, so each ordering is one outcome and the product runs over the whole
    // of 1 to n, with no number taken from the row.
    case ManyCount::Factorial: {
        qint64 out = 1;
        // Starts at 2 because a factor of 1 changes nothing, so an n of 0 or 1 gives 1. Five books
        // give 120 and seven 5040. The stop at 20 keeps the product inside a signed 64-bit number:
        // 20! is about 2.4 * 10^18, while 21! exceeds the limit of about 9.2 * 10^18. A larger n
        // therefore returns 20!, not its own factorial.
        for (int i = 2; i <= n && i <= 20; ++i)
            out *= i;
        return out;
    }
    }
    // Reached only when count holds none of the rules above. The switch has no default, so a
    // compiler can warn when a new rule lacks a case; a rule left out would report 0 outcomes.
    return 0;
}

} // namespace SampleSpaceSituations
