<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="desert_buildings" tilewidth="570" tileheight="418" tilecount="46" columns="0">
 <tileoffset x="-144" y="72"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="306" height="242" source="tiles/desert_buildings/adobe_blue.png"/>
 </tile>
 <tile id="1">
  <image width="300" height="242" source="tiles/desert_buildings/adobe_blue_turned.png"/>
 </tile>
 <tile id="2">
  <image width="302" height="262" source="tiles/desert_buildings/adobe_dome.png"/>
 </tile>
 <tile id="3">
  <image width="298" height="262" source="tiles/desert_buildings/adobe_dome_turned.png"/>
 </tile>
 <tile id="4">
  <image width="376" height="274" source="tiles/desert_buildings/adobe_home.png"/>
 </tile>
 <tile id="5">
  <image width="306" height="238" source="tiles/desert_buildings/adobe_hut.png"/>
 </tile>
 <tile id="6">
  <image width="300" height="238" source="tiles/desert_buildings/adobe_hut_turned.png"/>
 </tile>
 <tile id="7">
  <image width="378" height="322" source="tiles/desert_buildings/adobe_inn.png"/>
 </tile>
 <tile id="8">
  <image width="372" height="354" source="tiles/desert_buildings/adobe_inn_turned.png"/>
 </tile>
 <tile id="9">
  <image width="378" height="296" source="tiles/desert_buildings/adobe_loft.png"/>
 </tile>
 <tile id="10">
  <image width="372" height="328" source="tiles/desert_buildings/adobe_loft_turned.png"/>
 </tile>
 <tile id="11">
  <image width="286" height="240" source="tiles/desert_buildings/adobe_ruin.png"/>
 </tile>
 <tile id="12">
  <image width="286" height="240" source="tiles/desert_buildings/adobe_ruin_turned.png"/>
 </tile>
 <tile id="13">
  <image width="372" height="308" source="tiles/desert_buildings/adobe_store_turned.png"/>
 </tile>
 <tile id="14">
  <image width="314" height="302" source="tiles/desert_buildings/adobe_tower.png"/>
 </tile>
 <tile id="15">
  <image width="308" height="302" source="tiles/desert_buildings/adobe_tower_turned.png"/>
 </tile>
 <tile id="16">
  <image width="314" height="296" source="tiles/desert_buildings/adobe_watch_house.png"/>
 </tile>
 <tile id="17">
  <image width="308" height="296" source="tiles/desert_buildings/adobe_watch_house_turned.png"/>
 </tile>
 <tile id="18">
  <image width="314" height="256" source="tiles/desert_buildings/adobe_workshop.png"/>
 </tile>
 <tile id="19">
  <image width="308" height="256" source="tiles/desert_buildings/adobe_workshop_turned.png"/>
 </tile>
 <tile id="20">
  <image width="480" height="336" source="tiles/desert_buildings/armoury.png"/>
 </tile>
 <tile id="21">
  <image width="308" height="276" source="tiles/desert_buildings/barber_turned.png"/>
 </tile>
 <tile id="22">
  <image width="428" height="306" source="tiles/desert_buildings/barracks_turned.png"/>
 </tile>
 <tile id="23">
  <image width="506" height="372" source="tiles/desert_buildings/bazaar.png"/>
 </tile>
 <tile id="24">
  <image width="442" height="370" source="tiles/desert_buildings/border_post.png"/>
 </tile>
 <tile id="25">
  <image width="402" height="314" source="tiles/desert_buildings/crashed_plane.png"/>
 </tile>
 <tile id="26">
  <image width="436" height="344" source="tiles/desert_buildings/desert_clinic_turned.png"/>
 </tile>
 <tile id="27">
  <image width="440" height="282" source="tiles/desert_buildings/domed_hall.png"/>
 </tile>
 <tile id="28">
  <image width="376" height="264" source="tiles/desert_buildings/domed_home.png"/>
 </tile>
 <tile id="29">
  <image width="438" height="402" source="tiles/desert_buildings/gutted_mill_turned.png"/>
 </tile>
 <tile id="30">
  <image width="412" height="268" source="tiles/desert_buildings/hangar.png"/>
 </tile>
 <tile id="31">
  <image width="570" height="418" source="tiles/desert_buildings/laboratory.png"/>
 </tile>
 <tile id="32">
  <image width="284" height="236" source="tiles/desert_buildings/mesa.png"/>
 </tile>
 <tile id="33">
  <image width="432" height="306" source="tiles/desert_buildings/mess_hut.png"/>
 </tile>
 <tile id="34">
  <image width="428" height="306" source="tiles/desert_buildings/mess_hut_turned.png"/>
 </tile>
 <tile id="35">
  <image width="378" height="296" source="tiles/desert_buildings/mine_office.png"/>
 </tile>
 <tile id="36">
  <image width="506" height="360" source="tiles/desert_buildings/motel.png"/>
 </tile>
 <tile id="37">
  <image width="314" height="302" source="tiles/desert_buildings/noodle_shop.png"/>
 </tile>
 <tile id="38">
  <image width="376" height="248" source="tiles/desert_buildings/petrol_shop.png"/>
 </tile>
 <tile id="39">
  <image width="370" height="278" source="tiles/desert_buildings/road_diner_turned.png"/>
 </tile>
 <tile id="40">
  <image width="412" height="266" source="tiles/desert_buildings/rusty_hangar.png"/>
 </tile>
 <tile id="41">
  <image width="234" height="202" source="tiles/desert_buildings/shed.png"/>
 </tile>
 <tile id="42">
  <image width="228" height="170" source="tiles/desert_buildings/shed_turned.png"/>
 </tile>
 <tile id="43">
  <image width="440" height="408" source="tiles/desert_buildings/shelled_block.png"/>
 </tile>
 <tile id="44">
  <image width="286" height="248" source="tiles/desert_buildings/whitewashed_ruin.png"/>
 </tile>
 <tile id="45">
  <image width="288" height="248" source="tiles/desert_buildings/whitewashed_ruin_turned.png"/>
 </tile>
</tileset>
