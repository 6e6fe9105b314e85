#include <gtest/gtest.h>

#include "core/paths.h"
#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "tests/support/user.h"

namespace qvr::testing {
namespace {

TEST(MatrixMDll, HandsTheShapeLinesAsEditedToTheGraphicsLibrary) {
  Installation installation;
  installation.Install("graphics_recorder.dll", QvrPath("Grafik\\QVR_GrafikM.dll"));
  const std::unique_ptr<Library> library = installation.Load("QVR_MMA_Edit.dll");
  const std::string unit = Line("4000") + Line("B100") + Line("0000", {{0, "FIG"}});
  const std::string fixed_shape = Line("C100", {{7, "KRS"}});

  std::optional<std::string> result;
  User user;
  user.Start([&] {
    result = library->CallForText("EditMatrixMStart", {unit + fixed_shape + Line("C200")});
  });
  user.ChooseRow(21000, 4);
  user.Enter(5002, "12.5");
  user.Ok();
  user.Click(3);
  user.Ok();

  const std::string shapes = fixed_shape + Line("C200", {{17, "12.5"}});
  EXPECT_EQ(installation.files.Read(WorkFilePath("drawn.txt")), shapes + "|" + shapes);
  EXPECT_EQ(result, unit + shapes);
}

}  // namespace
}  // namespace qvr::testing
