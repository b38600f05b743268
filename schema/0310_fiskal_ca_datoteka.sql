-- Extra trusted certificate authorities for the fiscal service's TLS certificate: the path of a
-- PEM file, used for both the production and the test service. Empty: the system's store only.
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS FisSOAP_CAFile citext;
