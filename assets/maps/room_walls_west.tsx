<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="room_walls_west" tilewidth="88" tileheight="170" tilecount="52" columns="0">
 <tileoffset x="46" y="4"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="84" height="170" source="tiles/rooms/stripes_tall_west.png"/>
 </tile>
 <tile id="1">
  <image width="84" height="86" source="tiles/rooms/stripes_low_west.png"/>
 </tile>
 <tile id="2">
  <image width="84" height="170" source="tiles/rooms/roses_tall_west.png"/>
 </tile>
 <tile id="3">
  <image width="84" height="86" source="tiles/rooms/roses_low_west.png"/>
 </tile>
 <tile id="4">
  <image width="84" height="170" source="tiles/rooms/teal_paint_tall_west.png"/>
 </tile>
 <tile id="5">
  <image width="84" height="86" source="tiles/rooms/teal_paint_low_west.png"/>
 </tile>
 <tile id="6">
  <image width="84" height="170" source="tiles/rooms/white_tiles_tall_west.png"/>
 </tile>
 <tile id="7">
  <image width="84" height="86" source="tiles/rooms/white_tiles_low_west.png"/>
 </tile>
 <tile id="8">
  <image width="84" height="170" source="tiles/rooms/blue_paint_tall_west.png"/>
 </tile>
 <tile id="9">
  <image width="84" height="86" source="tiles/rooms/blue_paint_low_west.png"/>
 </tile>
 <tile id="10">
  <image width="84" height="170" source="tiles/rooms/diner_paint_tall_west.png"/>
 </tile>
 <tile id="11">
  <image width="84" height="86" source="tiles/rooms/diner_paint_low_west.png"/>
 </tile>
 <tile id="12">
  <image width="84" height="170" source="tiles/rooms/brick_tall_west.png"/>
 </tile>
 <tile id="13">
  <image width="84" height="86" source="tiles/rooms/brick_low_west.png"/>
 </tile>
 <tile id="14">
  <image width="84" height="86" source="tiles/rooms/brick_broken_west.png"/>
 </tile>
 <tile id="15">
  <image width="84" height="170" source="tiles/rooms/blocks_tall_west.png"/>
 </tile>
 <tile id="16">
  <image width="84" height="86" source="tiles/rooms/blocks_low_west.png"/>
 </tile>
 <tile id="17">
  <image width="84" height="86" source="tiles/rooms/blocks_broken_west.png"/>
 </tile>
 <tile id="18">
  <image width="84" height="170" source="tiles/rooms/sheet_iron_tall_west.png"/>
 </tile>
 <tile id="19">
  <image width="84" height="86" source="tiles/rooms/sheet_iron_low_west.png"/>
 </tile>
 <tile id="20">
  <image width="84" height="86" source="tiles/rooms/sheet_iron_broken_west.png"/>
 </tile>
 <tile id="21">
  <image width="84" height="170" source="tiles/rooms/logs_tall_west.png"/>
 </tile>
 <tile id="22">
  <image width="84" height="86" source="tiles/rooms/logs_low_west.png"/>
 </tile>
 <tile id="23">
  <image width="84" height="86" source="tiles/rooms/logs_broken_west.png"/>
 </tile>
 <tile id="24">
  <image width="84" height="170" source="tiles/rooms/adobe_tall_west.png"/>
 </tile>
 <tile id="25">
  <image width="84" height="86" source="tiles/rooms/adobe_low_west.png"/>
 </tile>
 <tile id="26">
  <image width="84" height="86" source="tiles/rooms/adobe_broken_west.png"/>
 </tile>
 <tile id="27">
  <image width="32" height="142" source="tiles/rooms/tall_pier.png"/>
 </tile>
 <tile id="28">
  <image width="32" height="58" source="tiles/rooms/low_pier.png"/>
 </tile>
 <tile id="29">
  <image width="86" height="90" source="tiles/rooms/jamb_west.png"/>
 </tile>
 <tile id="30">
  <image width="80" height="114" source="tiles/rooms/bars_west.png"/>
 </tile>
 <tile id="31">
  <image width="84" height="46" source="tiles/rooms/sill_west.png"/>
 </tile>
 <tile id="32">
  <image width="80" height="142" source="tiles/rooms/window_west.png"/>
 </tile>
 <tile id="33">
  <image width="82" height="142" source="tiles/rooms/boarded_window_west.png"/>
 </tile>
 <tile id="34">
  <image width="84" height="148" source="tiles/rooms/curtained_window_west.png"/>
 </tile>
 <tile id="35">
  <image width="72" height="136" source="tiles/rooms/barred_window_west.png"/>
 </tile>
 <tile id="36">
  <image width="78" height="126" source="tiles/rooms/pictures_west.png"/>
 </tile>
 <tile id="37">
  <image width="70" height="138" source="tiles/rooms/warning_poster_west.png"/>
 </tile>
 <tile id="38">
  <image width="64" height="130" source="tiles/rooms/clock_west.png"/>
 </tile>
 <tile id="39">
  <image width="78" height="138" source="tiles/rooms/notice_board_west.png"/>
 </tile>
 <tile id="40">
  <image width="80" height="134" source="tiles/rooms/wall_shelf_west.png"/>
 </tile>
 <tile id="41">
  <image width="82" height="144" source="tiles/rooms/cupboards_west.png"/>
 </tile>
 <tile id="42">
  <image width="68" height="126" source="tiles/rooms/mirror_west.png"/>
 </tile>
 <tile id="43">
  <image width="72" height="152" source="tiles/rooms/fallen_plaster_west.png"/>
 </tile>
 <tile id="44">
  <image width="72" height="124" source="tiles/rooms/handprints_west.png"/>
 </tile>
 <tile id="45">
  <image width="76" height="156" source="tiles/rooms/mould_west.png"/>
 </tile>
 <tile id="46">
  <image width="88" height="142" source="tiles/rooms/pipes_west.png"/>
 </tile>
 <tile id="47">
  <image width="70" height="142" source="tiles/rooms/vent_fan_west.png"/>
 </tile>
 <tile id="48">
  <image width="80" height="136" source="tiles/rooms/eye_chart_west.png"/>
 </tile>
 <tile id="49">
  <image width="78" height="142" source="tiles/rooms/antlers_west.png"/>
 </tile>
 <tile id="50">
  <image width="78" height="140" source="tiles/rooms/tapestry_west.png"/>
 </tile>
 <tile id="51">
  <image width="76" height="124" source="tiles/rooms/tally_west.png"/>
 </tile>
</tileset>
