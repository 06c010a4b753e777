-- A headless Ardour session: the plug-in on a stereo track fed a sine, beside a track without
-- it that shows the input level. With the transport rolling, the plug-in must first silence
-- the sine (every line off, no direct signal), then pass it through its direct path at the
-- level its equal-power centre gives (-3 dB). Each check waits for its result with a deadline.

local q = dofile (os.getenv ("QUINDRA_ARDOUR_SUPPORT"))

local session = q.start ()
local delay = q.addTrack ("Delay")
local input = q.addTrack ("Input")
local quindra = q.insertPlugin (delay)
q.say ("instantiated " .. quindra.plugin:name () .. " by " .. quindra.plugin:maker () .. ", "
       .. quindra.plugin:parameter_count () .. " parameters")

session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
q.check (q.waitUntil (20, function () return session:transport_sample () > 0 end), "the transport did not run")

-- Meter windows of 0.1 s of audio: longer than a block, and than the 25 ms ramps.
local window = 4800
local deadline = 20

local function describe (peaks)
  return string.format ("%.2f / %.2f dBFS", peaks[1], peaks[2])
end

-- Every line off and no direct signal: nothing may come out.
for line = 1, 8 do quindra.set ("Line " .. line .. " Enabled", 0) end
quindra.set ("Direct Level", 0)
local silent, peaks = q.peaksUntil ({ delay }, window, deadline, function (p)
  return p[1][1] < -90 and p[1][2] < -90
end)
q.say ("peak with lines off and direct level 0: " .. describe (peaks[1]))
q.check (silent, "the plug-in did not silence its input (" .. describe (peaks[1]) .. ")")

-- Direct level at 100 % (0.8 of its 0..125 % range), centred: the input, 3 dB down on each side.
quindra.set ("Direct Level", 0.8)
local centre = 20 * math.log (math.sqrt (0.5), 10)
local through, levels = q.peaksUntil ({ delay, input }, window, deadline, function (p)
  local expected = p[2][1] + centre
  return p[2][1] > -40 and math.abs (p[1][1] - expected) < 0.5 and math.abs (p[1][2] - expected) < 0.5
end)
q.say ("peak with the direct signal: " .. describe (levels[1]) .. ", input " .. describe (levels[2]))
q.check (through, string.format ("the direct signal did not come through at the input's level %+.2f dB (%s, input %s)",
                                 centre, describe (levels[1]), describe (levels[2])))

session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
q.finish ()
