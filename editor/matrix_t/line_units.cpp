// The units that mill along a contour, chamfer it, or clear the area that it bounds.

#include "editor/matrix_t/milling_units.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// Whether the cut is free to run past the contour's start or end.
constexpr Text kEnds[] = {"OFFEN", "GESCHL"};

}  // namespace

// clang-format off
LineDialog DLG_40Ein() {
  // Derived from DLG_41Ein by dropping three of its twelve fields. The others keep their keys, so
  // START and ENDE are still Wert10 and Wert11, and the id lists have nine entries in field order.
  // The width follows the rule of 50 for each field plus 25: 9 * 50 + 25 = 475.
  return DLG_41Ein()
      .Named(11200, Text(1428))
      .Sized({475, 70})
      .Without({Wert9, Wert12, Wert13})
      .ValueIds({23508, 23516, 23510, 23511, 23517, 23512, 23513, 23515, 23514})
      .CaptionIds({23500, 23501, 23502, 23503, 23504, 23505, 23506, 23507, 23509});
}

LineDialog DLG_41Ein() {
  // MillingUnit makes the first three fields and takes their ids; the nine below bring their own.
  // DLG_40Ein, DLG_42Ein and DLG_43Ein start from this dialog, and DLG_44Ein from DLG_43Ein, so a
  // field added or removed here changes the length of the id lists that all of them need.
  return MillingUnit(11201, Text(1429), 625, {3694, 3695, 3696}, {3685, 3686, 3687})
      //     key     column     id    caption
      .Edit( Wert5,  {44, 10},  3697, Caption(3688))                    // AUF-A
      .Edit( Wert6,  {54, 10},  3698, Caption(3689))                    // AUF-R
      .Combo(Wert7,  {64, 10},  3699, Caption(3690), kRoughnessGrades)  // RT
      .Edit( Wert8,  {74, 10},  3700, Caption(3691))                    // FIN-A
      .Edit( Wert9,  {84, 10},  3702, Caption(3692))                    // FIN-R
      .Combo(Wert10, {94, 10},  3701, Caption(3693), kEnds)             // START
      .Combo(Wert11, {104, 10}, 3684, Caption(23518), kEnds)            // ENDE
      .Edit( Wert12, {114, 10}, 3703, Caption(23519))                   // EINMIS-R
      .Edit( Wert13, {124, 7},  3704, Caption(23520))                   // FASE
      .FirstInTabOrder({ui::kOk});
}

LineDialog DLG_52Ein() {
  // The base of DLG_50Ein and DLG_53Ein, and through the former of DLG_51Ein. The last two fields
  // have the same captions as Wert12 and Wert13 of DLG_41Ein but other keys and columns, so rules
  // written for one dialog don't fit the other.
  return MillingUnit(11207, Text(1435), 325, {3802, 3804, 3806}, {3801, 3803, 3805})
      .Edit(Wert5, {44, 10}, 3808, Caption(3807))  // INTER-AX
      .Edit(Wert6, {54, 10}, 3810, Caption(3809))  // EINMIS-R
      .Edit(Wert7, {64, 10}, 3812, Caption(3811))  // FASE
      .FirstInTabOrder({ui::kOk});
}

LineDialog DLG_60Ein() {
  // Columns 54 and 74 are skipped, which puts the values where DLG_63Ein has them: Wert6 is at
  // column 64 in both. The keys don't run in step, though, for column 84 is Wert7 here and Wert8
  // there.
  return MillingUnit(11209, Text(1437), 325, {3831, 3833, 3835}, {3830, 3832, 3834})
      .Edit( Wert5, {44, 10}, 3837, Caption(3836))                    // AUF-A
      .Combo(Wert6, {64, 10}, 3839, Caption(3838), kRoughnessGrades)  // GRT
      .Edit( Wert7, {84, 10}, 3841, Caption(3840))                    // FIN-A
      .FirstInTabOrder({ui::kOk});
}

LineDialog DLG_63Ein() {
  // DLG_62Ein starts from this dialog, and DLG_64Ein and DLG_65Ein start from that one, so a
  // change here reaches all three. Ids need to differ only within a dialog: 3918 and 3919 are
  // values here and captions or values of other fields in DLG_66Ein.
  return MillingUnit(11214, Text(1440), 525, {3901, 3903, 3905}, {3900, 3902, 3904})
      .Edit( Wert5,  {44, 10},  3907, Caption(3906))                    // AUF-A
      .Combo(Wert6,  {64, 10},  3909, Caption(3908), kRoughnessGrades)  // GRT
      .Combo(Wert7,  {74, 10},  3911, Caption(3910), kRoughnessGrades)  // WA
      .Edit( Wert8,  {84, 10},  3913, Caption(3912))                    // FIN-A
      .Edit( Wert9,  {94, 10},  3915, Caption(3914))                    // FIN-RAD
      .Edit( Wert10, {104, 10}, 3918, Caption(3916))                    // EINMIS-R
      .Edit( Wert11, {114, 10}, 3919, Caption(3917))                    // FASE
      .FirstInTabOrder({ui::kOk});
}

LineDialog DLG_66Ein() {
  // Stands alone, as no other dialog is derived from it. The slot width takes column 54, which
  // DLG_63Ein leaves free, and so moves the keys behind it up by one: GRT is Wert7 here and Wert6
  // there.
  return MillingUnit(11215, Text(1443), 475, {3917, 3919, 3921}, {3916, 3918, 3920})
      .Edit( Wert5,  {44, 10}, 3923, Caption(3922))                    // AUF-A
      .Edit( Wert6,  {54, 10}, 3925, Caption(3924))                    // NUTBREI
      .Combo(Wert7,  {64, 10}, 3927, Caption(3926), kRoughnessGrades)  // GRT
      .Combo(Wert8,  {74, 10}, 3929, Caption(3928), kRoughnessGrades)  // WA
      .Edit( Wert9,  {84, 10}, 3931, Caption(3930))                    // FIN-A
      .Edit( Wert10, {94, 10}, 3932, Caption(3933))                    // FIN-RAD
      .FirstInTabOrder({ui::kOk});
}

namespace {

// LINIE LI
LineDialog DLG_42Ein() {
  // Has the same twelve fields as DLG_41Ein, so only the name and the ids are replaced; tab order,
  // columns and choices come from there.
  return DLG_41Ein()
      .Named(11202, Text(1430))
      .ValueIds({3706, 3707, 3710, 3711, 3714, 3715, 3718, 3719, 3722, 3723, 3726, 3727})
      .CaptionIds({3705, 3708, 3709, 3712, 3713, 3716, 3717, 3720, 3721, 3724, 3725, 3728});
}

// LINIE AU: a closed contour has no ends.
LineDialog DLG_43Ein() {
  // Ten fields are left, hence ten ids in each list and a width of 10 * 50 + 25 = 525. EINMIS-R
  // and FASE are still Wert12 and Wert13, at their old columns.
  return DLG_41Ein()
      .Named(11203, Text(1431))
      .Sized({525, 70})
      .Without({Wert10, Wert11})
      .ValueIds({3730, 3732, 3734, 3736, 3738, 3740, 3742, 3744, 3746, 3748})
      .CaptionIds({3729, 3731, 3733, 3735, 3737, 3739, 3741, 3743, 3745, 3747});
}

// LINIE IN
LineDialog DLG_44Ein() {
  // Starts from DLG_43Ein and not from DLG_41Ein, so START and ENDE are already gone and ten ids
  // are enough.
  return DLG_43Ein()
      .Named(11204, Text(1432))
      .ValueIds({3750, 3752, 3754, 3756, 3758, 3760, 3762, 3764, 3766, 3768})
      .CaptionIds({3749, 3751, 3753, 3755, 3757, 3759, 3761, 3763, 3765, 3767});
}

// FASE RE
LineDialog DLG_50Ein() {
  // The order of the calls matters: the id lists cover the six fields that come from DLG_52Ein,
  // and the two fields added after them bring their own ids. With eight fields the width is 8 * 50
  // + 25 = 425.
  return DLG_52Ein()
      .Named(11205, Text(1433))
      .Sized({425, 70})
      .ValueIds({3770, 3772, 3774, 3776, 3825, 3780})
      .CaptionIds({3769, 3771, 3773, 3775, 3777, 3779})
      .Combo(Wert8, {94, 10},  3827, Caption(3826), kEnds)   // START
      .Combo(Wert9, {104, 10}, 3829, Caption(3828), kEnds);  // ENDE
}

// FASE LI
LineDialog DLG_51Ein() {
  // The two added fields of DLG_50Ein are part of the dialog by now, so these lists have eight
  // entries and replace the ids 3827 and 3829 as well.
  return DLG_50Ein()
      .Named(11206, Text(1434))
      .ValueIds({3786, 3788, 3790, 3792, 3794, 3796, 3798, 3800})
      .CaptionIds({3785, 3787, 3789, 3791, 3793, 3795, 3797, 3799});
}

// FASE IN
LineDialog DLG_53Ein() {
  // Starts from DLG_52Ein, so it has neither START nor ENDE and needs only six ids.
  return DLG_52Ein()
      .Named(11208, Text(1436))
      .ValueIds({3814, 3816, 3818, 3820, 3822, 3824})
      .CaptionIds({3813, 3815, 3817, 3819, 3821, 3823});
}

// PLAN
LineDialog DLG_61Ein() {
  return DLG_60Ein()
      .Named(11210, Text(1438))
      .ValueIds({3843, 3845, 3847, 3849, 3851, 3853})
      .CaptionIds({3842, 3844, 3846, 3848, 3850, 3852});
}

// A boss.
LineDialog DLG_62Ein() {
  // Without EINMIS-R and FASE eight fields remain, which makes the width 425 and each id list
  // eight long.
  return DLG_63Ein()
      .Named(11211, Text(1439))
      .Sized({425, 70})
      .Without({Wert10, Wert11})
      .ValueIds({3855, 3857, 3859, 3861, 3863, 3865, 3866, 3867})
      .CaptionIds({3854, 3856, 3858, 3860, 3862, 3864, 3842, 3843});
}

// A pocket with a boss.
LineDialog DLG_64Ein() {
  // Takes the reduced set of fields from DLG_62Ein, so the eight ids here must match that dialog
  // and not DLG_63Ein.
  return DLG_62Ein()
      .Named(11212, Text(1441))
      .ValueIds({3869, 3871, 3873, 3875, 3877, 3879, 3881, 3883})
      .CaptionIds({3868, 3870, 3872, 3874, 3876, 3878, 3880, 3882});
}

// A pocket with a hollow.
LineDialog DLG_65Ein() {
  return DLG_62Ein()
      .Named(11213, Text(1442))
      .ValueIds({3885, 3887, 3889, 3891, 3893, 3895, 3897, 3899})
      .CaptionIds({3884, 3886, 3888, 3890, 3892, 3894, 3896, 3898});
}

}  // namespace

LineTypes LineUnits() {
  // AllWith applies the one rule to the whole table, so a dialog entered here gets it without
  // adding it itself. The dialogs in the unnamed namespaces can be reached from outside only
  // through this table.
  return AllWith(RebuildLineShapeLines(), {
      {"4000", DLG_40Ein}, {"4100", DLG_41Ein}, {"4200", DLG_42Ein}, {"4300", DLG_43Ein}, {"4400", DLG_44Ein},
      {"5000", DLG_50Ein}, {"5100", DLG_51Ein}, {"5200", DLG_52Ein}, {"5300", DLG_53Ein},
      {"6000", DLG_60Ein}, {"6100", DLG_61Ein}, {"6200", DLG_62Ein}, {"6300", DLG_63Ein}, {"6400", DLG_64Ein},
      {"6500", DLG_65Ein}, {"6600", DLG_66Ein},
  });
}
// clang-format on

}  // namespace qvr::editor::matrix_t
