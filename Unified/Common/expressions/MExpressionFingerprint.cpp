// The 32-bit fingerprint of an expression, by which generators tell candidate answers and
// choices apart quickly before the full equality test.

#include "MEvaluation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MSummation.h"

namespace {

// One prime per kind code from 10 upwards (the primes from 17, 89 left out); kinds 46 to 66 have
// no node but keep their entries.
const quint32 kKindMultipliers[] = {
    17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  // 10-19
    59,  61,  67,  71,  73,  79,  83,  97,  101, 103, // 20-29
    107, 109, 113, 127, 131, 137, 139, 149, 151, 157, // 30-39
    163, 167, 173, 179, 181, 191, 193, 197, 199, 211, // 40-49
    223, 227, 229, 233, 239, 241, 251, 257, 263, 269, // 50-59
    271, 277, 281, 283, 293, 307, 311,                // 60-66
};
const int kFirstKind = 10;
const int kKindCount = int(sizeof(kKindMultipliers) / sizeof(kKindMultipliers[0]));

quint32 kindMultiplier(int kind)
{
    // No valid node has a kind outside the table; such a node just hashes by its body. The range
    // is tested before subtracting: a loaded kind may be any 32-bit value.
    if (kind < kFirstKind || kind >= kFirstKind + kKindCount)
        return 1;
    return kKindMultipliers[kind - kFirstKind];
}

quint32 rotateRightOne(quint32 h)
{
    return (h >> 1) | (h << 31);
}

// The body of a flattened node: sums and products add their children's fingerprints, so order
// does not matter; every other kind mixes its operands by position, so x/y and y/x differ.
quint32 bodyValue(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::Sum:
    case MExpression::Product: {
        quint32 h = 0;
        for (const MExpression* child : node.children)
            h += quint32(child->hashValue());
        return h;
    }
    case MExpression::TermLeaf:
        return node.term.hashValue();
    default:
        break;
    }
    // A content node hashes its object; one whose object is missing hashes to 0.
    if (node.kind == MExpression::MatrixNode)
        return node.matrix ? node.matrix->hashValue() : 0;
    if (isVectorKind(node.kind))
        return visitVectorObject(node, 0, [](const auto& object) { return object.hashValue(); });
    if (node.kind == MExpression::SummationNode)
        return node.summation ? node.summation->hashValue() : 0;
    if (node.kind == MExpression::EvaluationNode)
        return node.evaluation ? node.evaluation->hashValue() : 0;
    if (node.kind == MExpression::IntegralNode)
        return node.integral ? node.integral->hashValue() : 0;
    if (MExpression::isEmbeddedKind(node.kind))
        return 0;
    quint32 h = 0;
    for (int i = 0; i < node.children.count(); ++i) {
        if (i > 0)
            h = rotateRightOne(h);
        h ^= quint32(i + 1) * quint32(node.children.at(i)->hashValue());
    }
    return h;
}

} // namespace

int MExpression::hashValue() const
{
    if (kind == Invalid)
        return int(0xF0F0F0F0u);
    // Flattening makes x + (y + z) and (x + y) + z the same sum. The multiplier stays that of
    // this node, also when flattening replaced a one-child sum or product by its child.
    MExpression flat(*this);
    flat.flattenTree();
    const quint32 m = kindMultiplier(kind);
    return int(m * m * m * bodyValue(flat));
}
