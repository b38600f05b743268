-- A stock-taking may be processed in parts, one classifier range after another: each run keeps
-- its own row, and a later run is refused only for goods that an earlier run's documents of the
-- same unit and date already carry.
DROP INDEX IF EXISTS InventuraObrade_Jedinica_Datum;
CREATE INDEX IF NOT EXISTS InventuraObrade_Jedinica_DatumInventure
    ON InventuraObrade (PoslovnaJedinicaID, DatumInventure);
