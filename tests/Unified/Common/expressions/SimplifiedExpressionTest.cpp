// The simplified copy the engine's solvers and the topics share: it is the expression simplified
// in place by the same operation, it honours the operation it is given, and it leaves the
// expression it was made from alone.
#include "SimplifiedExpression.h"

#include "MExpression.h"

#include <gtest/gtest.h>

TEST(SimplifiedExpression, SimplifiedIsACopySimplifiedByTheOperation)
{
    const MExpression product("2(x + 3)");
    const MExpression sum("2x + 6");
    // Expanding is the default; factoring takes the common factor out again.
    EXPECT_EQ(simplified(product).toString(), simplified(sum).toString());
    EXPECT_EQ(simplified(sum, kSimplifyFactor).toString(),
              simplified(product, kSimplifyFactor).toString());
    EXPECT_NE(simplified(product).toString(), simplified(product, kSimplifyFactor).toString());
    EXPECT_EQ(product.toString(), MExpression("2(x + 3)").toString());
}

TEST(SimplifiedExpression, IsTheInPlaceSimplifyOfEachOperation)
{
    // What the callers hand it: sums of roots from the quadratic formula, shifted coordinates,
    // quotients the isolating solver divides out, sums the factoring operation takes apart.
    const char* const texts[] = {"(-4 + sqrt(4^2 - 4*1*3))/(2*1)",
                                 "3/4 + 2*5",
                                 "2(x + 3) - x",
                                 "(x^2 - 1)/(x - 1)",
                                 "sqrt(8)/2",
                                 "-(-7)",
                                 "2x + 6",
                                 "3x^2 + 6x",
                                 "(x^2 + x)/x"};
    const int operations[] = {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut,
                              kSimplifySimplest};
    // Cases where an operation leads elsewhere than expanding: without them the table could not
    // tell an operation honoured from one ignored.
    int otherThanExpanding = 0;
    for (const char* text : texts) {
        MExpression expanded(text);
        expanded.simplify(kSimplifyExpand);
        EXPECT_EQ(simplified(MExpression(text)).toString(), expanded.toString()) << text;
        for (int operation : operations) {
            const MExpression original(text);
            MExpression inPlace(text);
            inPlace.simplify(operation);
            EXPECT_EQ(simplified(original, operation).toString(), inPlace.toString())
                << text << " by " << operation;
            EXPECT_EQ(original.toString(), MExpression(text).toString()) << text;
            otherThanExpanding += inPlace.toString() != expanded.toString();
        }
    }
    EXPECT_GT(otherThanExpanding, 0);
}
