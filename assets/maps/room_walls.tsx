<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="room_walls" tilewidth="82" tileheight="170" tilecount="50" columns="0">
 <tileoffset x="-4" y="4"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="82" height="170" source="tiles/rooms/stripes_tall_north.png"/>
 </tile>
 <tile id="1">
  <image width="82" height="86" source="tiles/rooms/stripes_low_north.png"/>
 </tile>
 <tile id="2">
  <image width="82" height="170" source="tiles/rooms/roses_tall_north.png"/>
 </tile>
 <tile id="3">
  <image width="82" height="86" source="tiles/rooms/roses_low_north.png"/>
 </tile>
 <tile id="4">
  <image width="82" height="170" source="tiles/rooms/teal_paint_tall_north.png"/>
 </tile>
 <tile id="5">
  <image width="82" height="86" source="tiles/rooms/teal_paint_low_north.png"/>
 </tile>
 <tile id="6">
  <image width="82" height="170" source="tiles/rooms/white_tiles_tall_north.png"/>
 </tile>
 <tile id="7">
  <image width="82" height="86" source="tiles/rooms/white_tiles_low_north.png"/>
 </tile>
 <tile id="8">
  <image width="82" height="170" source="tiles/rooms/blue_paint_tall_north.png"/>
 </tile>
 <tile id="9">
  <image width="82" height="86" source="tiles/rooms/blue_paint_low_north.png"/>
 </tile>
 <tile id="10">
  <image width="82" height="170" source="tiles/rooms/diner_paint_tall_north.png"/>
 </tile>
 <tile id="11">
  <image width="82" height="86" source="tiles/rooms/diner_paint_low_north.png"/>
 </tile>
 <tile id="12">
  <image width="82" height="170" source="tiles/rooms/brick_tall_north.png"/>
 </tile>
 <tile id="13">
  <image width="82" height="86" source="tiles/rooms/brick_low_north.png"/>
 </tile>
 <tile id="14">
  <image width="82" height="86" source="tiles/rooms/brick_broken_north.png"/>
 </tile>
 <tile id="15">
  <image width="82" height="170" source="tiles/rooms/blocks_tall_north.png"/>
 </tile>
 <tile id="16">
  <image width="82" height="86" source="tiles/rooms/blocks_low_north.png"/>
 </tile>
 <tile id="17">
  <image width="82" height="86" source="tiles/rooms/blocks_broken_north.png"/>
 </tile>
 <tile id="18">
  <image width="82" height="170" source="tiles/rooms/sheet_iron_tall_north.png"/>
 </tile>
 <tile id="19">
  <image width="82" height="86" source="tiles/rooms/sheet_iron_low_north.png"/>
 </tile>
 <tile id="20">
  <image width="82" height="86" source="tiles/rooms/sheet_iron_broken_north.png"/>
 </tile>
 <tile id="21">
  <image width="82" height="170" source="tiles/rooms/logs_tall_north.png"/>
 </tile>
 <tile id="22">
  <image width="82" height="86" source="tiles/rooms/logs_low_north.png"/>
 </tile>
 <tile id="23">
  <image width="82" height="86" source="tiles/rooms/logs_broken_north.png"/>
 </tile>
 <tile id="24">
  <image width="82" height="170" source="tiles/rooms/adobe_tall_north.png"/>
 </tile>
 <tile id="25">
  <image width="82" height="86" source="tiles/rooms/adobe_low_north.png"/>
 </tile>
 <tile id="26">
  <image width="82" height="86" source="tiles/rooms/adobe_broken_north.png"/>
 </tile>
 <tile id="27">
  <image width="26" height="90" source="tiles/rooms/jamb_north.png"/>
 </tile>
 <tile id="28">
  <image width="78" height="114" source="tiles/rooms/bars_north.png"/>
 </tile>
 <tile id="29">
  <image width="82" height="46" source="tiles/rooms/sill_north.png"/>
 </tile>
 <tile id="30">
  <image width="66" height="142" source="tiles/rooms/window_north.png"/>
 </tile>
 <tile id="31">
  <image width="68" height="142" source="tiles/rooms/boarded_window_north.png"/>
 </tile>
 <tile id="32">
  <image width="70" height="148" source="tiles/rooms/curtained_window_north.png"/>
 </tile>
 <tile id="33">
  <image width="58" height="136" source="tiles/rooms/barred_window_north.png"/>
 </tile>
 <tile id="34">
  <image width="64" height="134" source="tiles/rooms/pictures_north.png"/>
 </tile>
 <tile id="35">
  <image width="56" height="138" source="tiles/rooms/warning_poster_north.png"/>
 </tile>
 <tile id="36">
  <image width="50" height="130" source="tiles/rooms/clock_north.png"/>
 </tile>
 <tile id="37">
  <image width="64" height="138" source="tiles/rooms/notice_board_north.png"/>
 </tile>
 <tile id="38">
  <image width="66" height="128" source="tiles/rooms/wall_shelf_north.png"/>
 </tile>
 <tile id="39">
  <image width="68" height="144" source="tiles/rooms/cupboards_north.png"/>
 </tile>
 <tile id="40">
  <image width="54" height="126" source="tiles/rooms/mirror_north.png"/>
 </tile>
 <tile id="41">
  <image width="58" height="138" source="tiles/rooms/fallen_plaster_north.png"/>
 </tile>
 <tile id="42">
  <image width="58" height="116" source="tiles/rooms/handprints_north.png"/>
 </tile>
 <tile id="43">
  <image width="62" height="158" source="tiles/rooms/mould_north.png"/>
 </tile>
 <tile id="44">
  <image width="74" height="142" source="tiles/rooms/pipes_north.png"/>
 </tile>
 <tile id="45">
  <image width="56" height="142" source="tiles/rooms/vent_fan_north.png"/>
 </tile>
 <tile id="46">
  <image width="66" height="136" source="tiles/rooms/eye_chart_north.png"/>
 </tile>
 <tile id="47">
  <image width="64" height="142" source="tiles/rooms/antlers_north.png"/>
 </tile>
 <tile id="48">
  <image width="64" height="140" source="tiles/rooms/tapestry_north.png"/>
 </tile>
 <tile id="49">
  <image width="62" height="124" source="tiles/rooms/tally_north.png"/>
 </tile>
</tileset>
