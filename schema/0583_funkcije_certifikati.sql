-- The fiscal certificate of a business unit as the start-up notice of its expiry reads it.
-- The master-data module owns the table; every column is added only when missing.

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS FisPutanjaCertifikat citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatFile citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatPass citext,
    ADD COLUMN IF NOT EXISTS FisNoviEncodeDecodePass kwbit;
