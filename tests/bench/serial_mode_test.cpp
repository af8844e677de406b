/*
 * Checks the two steps from a mode string to terminal settings: ParseSerialMode turns
 * "speed,parity,data,stop" into a SerialMode or nothing, and ApplySerialMode writes that into a
 * termios without disturbing other flags.
 */
#include "bench/serial_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(SerialMode, ParsesEveryField) {
  struct Case {
    const char* text;
    speed_t speed;
    char parity;
    int data_bits;
    bool two_stop_bits;
  };
  const Case cases[] = {
      {"115200,n,8,1", B115200, 'n', 8, false}, {"9600,E,7,2", B9600, 'e', 7, true},
      {"19200,o,5,1.5", B19200, 'o', 5, true},  {" 57600 , m , 6 , 1 ", B57600, 'm', 6, false},
      {"300,s,8,1", B300, 's', 8, false},
  };
  // Parity letters come out in lower case, spaces around fields are ignored, and 1.5 stop bits
  // count as two.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<SerialMode> mode = ParseSerialMode(c.text);
    ASSERT_TRUE(mode.has_value());
    EXPECT_EQ(mode->speed, c.speed);
    EXPECT_EQ(mode->parity, c.parity);
    EXPECT_EQ(mode->data_bits, c.data_bits);
    EXPECT_EQ(mode->two_stop_bits, c.two_stop_bits);
  }
}

TEST(SerialMode, RefusesMalformedStrings) {
  for (const char* text :
       {"", "115200", "115200,n,8", "115200,n,8,1,1", "115201,n,8,1", "-9600,n,8,1", "115200,x,8,1", "115200,no,8,1",
        "115200,n,9,1", "115200,n,4,1", "115200,n,8,3", "115200,n,8,", "fast,n,8,1"}) {
    EXPECT_FALSE(ParseSerialMode(text).has_value()) << '"' << text << '"';
  }
}

TEST(SerialMode, ApplyTouchesOnlyTheFourSettings) {
  termios state{};
  // Starts from eight bits, odd parity and two stop bits, so applying the mode has to clear old
  // bits as well as set new ones.
  state.c_cflag = CREAD | CLOCAL | CS8 | PARENB | PARODD | CSTOPB;
  state.c_iflag = IGNBRK;
  ApplySerialMode(*ParseSerialMode("4800,s,6,1"), state);
  EXPECT_EQ(cfgetispeed(&state), B4800);
  EXPECT_EQ(cfgetospeed(&state), B4800);
  EXPECT_EQ(state.c_cflag & CSIZE, static_cast<tcflag_t>(CS6));
  // Space parity is PARENB with CMSPAR and without PARODD; a PARODD left over would make it mark
  // parity.
  EXPECT_EQ(state.c_cflag & (PARENB | PARODD | CMSPAR | CSTOPB), static_cast<tcflag_t>(PARENB | CMSPAR));
  EXPECT_EQ(state.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
  EXPECT_EQ(state.c_iflag, static_cast<tcflag_t>(IGNBRK));
}

}  // namespace
