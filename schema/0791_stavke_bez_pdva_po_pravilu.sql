\i prodaja/stavkabezpdvapopravilu.sql

-- The items of a receipt for its tax recapitulation, with that answer per item (Neto).
DROP FUNCTION IF EXISTS FiskalniRacunStavke(boolean, uuid);
\i fiskal/fiskalniracunstavke.sql
