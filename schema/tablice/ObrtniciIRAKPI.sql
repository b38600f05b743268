-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciIRAKPI (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    IRAID uuid NOT NULL,
    KPIID uuid NOT NULL
);
ALTER TABLE ObrtniciIRAKPI ADD CONSTRAINT obrtniciirakpi_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciIRAKPI ADD CONSTRAINT obrtniciirakpi_kpiid_key UNIQUE (kpiid);
ALTER TABLE ObrtniciIRAKPI ADD CONSTRAINT obrtniciirakpi_iraid_fkey FOREIGN KEY (iraid) REFERENCES obrtniciira(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciIRAKPI ADD CONSTRAINT obrtniciirakpi_kpiid_fkey FOREIGN KEY (kpiid) REFERENCES obrtnicikpi(id) ON DELETE CASCADE;
